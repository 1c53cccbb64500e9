/*
 * Keeps what the gallery's parts share: the cowboys still standing, the player's health, the holes
 * and whether the gun is in hand. moveCowboys is the clock, raising one cowboy and invoking itself
 * again until the list is empty, when it opens the door instead. Level002Cowboy calls back in:
 * animateGun when the player hits him, removeCowboy when that hit kills, fireToUser when his own
 * shot lands. Both a shot at the wall and a shot at a cowboy need isGunExist, which showGun sets.
 */
#include "game/levels/Level002/level002_controller.h"
#include "game/levels/level_kit.h"

#include <algorithm>
#include <sstream>

#include "engine/audio/audio_source.h"
#include "engine/input/screen_mapping.h"
#include "engine/physics/box_collider.h"
#include "engine/tween/tweens.h"
#include "game/levels/Level002/level002_cowboy.h"
#include "game/levels/Level002/level002_health_bar.h"
#include "game/shell/exit.h"
#include "game/ui/restart_level.h"

namespace kh {

namespace {
constexpr float kFirstCowboySeconds = 1.0f;
constexpr float kNextCowboySeconds = 3.0f;
constexpr float kGunKickSeconds = 0.1f;
constexpr float kGunKickDegrees = 5.0f;
constexpr float kHoleFadeSeconds = 10.0f;
// The wall keeps at most fifteen holes: the sixteenth clears the five oldest.
constexpr size_t kMaxHoles = 16;
constexpr size_t kHolesCleared = 5;
constexpr float kRestartSeconds = 1.0f;
}  // namespace

void Level002Controller::onStart() {
    arrCowboys = {cowboy1, cowboy2, cowboy3};
    // The list decides when the level is won, so unset fields must not stay in it. With two
    // cowboys set, two kills are enough; with none, the first moveCowboys opens the door after 1
    // s.
    std::erase_if(arrCowboys, [](const ObjectRef& c) { return !c.get(); });
    invoke(&Level002Controller::moveCowboys, kFirstCowboySeconds);
    if (SceneObject* bar = hp.get()) tweenColor(*bar, level002_health::kFull, 0);
}

void Level002Controller::showGun() {
    if (SceneObject* lying = gun2.get()) lying->setActive(false);
    if (SceneObject* held = gun.get()) held->setActive(true);
    isGunExist = true;
    if (pikUpGunAudio.name.empty()) return;
    if (auto* source = object().get<AudioSource>())
        source->playClipOnce(pikUpGunAudio.name);
    else
        logLine("AudioSource missing on " + object().path());
}

void Level002Controller::OnTouchDown(Vec2 screenPos) {
    if (!isGunExist) return;
    animateGun();
    SceneObject* templ = hole.get();
    if (!templ) return;
    Vec3 world = screenMappingOf(game()).screenToWorld(screenPos);
    // The copy goes under the template's parent before it is placed, and its depth is set to 0
    // whatever the screen mapping returns.
    SceneObject* shot = game().clone(*templ, templ->parent());
    shot->setActive(true);  // the template itself stays hidden
    shot->setPosition({world.x, world.y, 0});
    holes.emplace_back(shot);
    tweenColor(*shot, Color(1 / 255.0f, 1 / 255.0f, 1 / 255.0f, 0), kHoleFadeSeconds);
    // Holes that have faded out still count, as the fade changes only their colour. At 16 the five
    // oldest are destroyed and 11 stay, so the next clearing comes five shots later.
    if (holes.size() < kMaxHoles) return;
    for (size_t i = 0; i < kHolesCleared; ++i)
        if (SceneObject* old = holes[i].get()) game().destroy(old);
    holes.erase(holes.begin(), holes.begin() + kHolesCleared);
}

void Level002Controller::animateGun() {
    SceneObject* held = gun.get();
    if (!held) return;
    tweenRotation(*held, {0, 0, kGunKickDegrees}, kGunKickSeconds);
    playSoundOf(held);
    if (SceneObject* fire = held->child("fire")) fire->setActive(true);
    // The delay equals the length of the kick, so the gun starts to turn back when it has reached
    // 5 degrees; the whole movement takes 0.2 s.
    invoke(&Level002Controller::hideFire, kGunKickSeconds);
}

void Level002Controller::hideFire() {
    SceneObject* held = gun.get();
    if (!held) return;
    if (SceneObject* fire = held->child("fire")) fire->setActive(false);
    tweenRotation(*held, {0, 0, 0}, kGunKickSeconds);
}

void Level002Controller::moveCowboys() {
    std::erase_if(arrCowboys, [](const ObjectRef& c) { return !c.get(); });
    // The last kill is noticed here, at the next tick, and not when it happens. Returning without
    // another invoke is what stops the clock.
    if (arrCowboys.empty()) {
        // Door opening: our own sound, then the door one second later; the gallery is closed.
        level::openDoor(*this, nullptr, &object());
        if (auto* area = object().get<BoxCollider>()) area->setColliderEnabled(false);
        return;
    }
    // The same cowboy may be picked twice running. That works because he is back down 1.3 s after
    // rising (1.1 s up, 0.2 s sinking), well before the next pick at 3 s.
    int pick = game().random("Level002Controller").range(0, static_cast<int>(arrCowboys.size()));
    if (auto* cowboy = arrCowboys[static_cast<size_t>(pick)]->get<Level002Cowboy>()) cowboy->moveCowboyUp();
    invoke(&Level002Controller::moveCowboys, kNextCowboySeconds);
}

void Level002Controller::fireToUser() {
    // The restart is on its way: later shots change nothing (and the bar is already empty).
    if (hp_count <= 1) return;
    // Five hits take the counter through 5, 4, 3, 2 and 1. The bar gets the lowered value, and the
    // step to 1 happens once, so the cry and the restart are started once.
    --hp_count;
    if (SceneObject* bar = hp.get()) level002_health::hit(*bar, hp_count);
    if (hp_count == 1) {
        playSoundOf(manCry.get());
        invoke(&Level002Controller::restartLevel, kRestartSeconds);
    }
}

void Level002Controller::restartLevel() {
    if (RestartLevel* restart = game().findComponent<RestartLevel>())
        restart->restartLevel();
    else
        logLine("Level002Controller: no RestartLevel in the scene");
}

void Level002Controller::removeCowboy(SceneObject* cowboy) {
    // Matching is by object, and a cowboy no longer in the list changes nothing. The object itself
    // is left alone, so he can finish his blinking after he has stopped counting.
    std::erase_if(arrCowboys, [cowboy](const ObjectRef& c) { return c.get() == cowboy; });
}

void Level002Controller::describe(TypeBuilder<Level002Controller>& t) {
    t.field("gun", &Level002Controller::gun)
        .field("gun2", &Level002Controller::gun2)
        .field("cowboy1", &Level002Controller::cowboy1)
        .field("cowboy2", &Level002Controller::cowboy2)
        .field("cowboy3", &Level002Controller::cowboy3)
        .field("hp", &Level002Controller::hp)
        .field("hole", &Level002Controller::hole)
        .field("manCry", &Level002Controller::manCry)
        .field("pikUpGunAudio", &Level002Controller::pikUpGunAudio)
        .field("isGunExist", &Level002Controller::isGunExist);
    t.message("OnTouchDown", &Level002Controller::OnTouchDown);
    t.method("showGun", &Level002Controller::showGun)
        .method("animateGun", &Level002Controller::animateGun)
        .method("hideFire", &Level002Controller::hideFire)
        .method("moveCowboys", &Level002Controller::moveCowboys)
        .method("fireToUser", &Level002Controller::fireToUser)
        .method("restartLevel", &Level002Controller::restartLevel);
    // Read by the playscripts: holes on the wall, the player's health, cowboys standing.
    t.state("hp_count", &Level002Controller::hp_count)
        .state("holeCount", &Level002Controller::holeCount)
        .state("livingCowboys", &Level002Controller::livingCowboys);
}

KH_COMPONENT(Level002Controller)

}  // namespace kh
