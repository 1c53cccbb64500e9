/*
 * Runs the barrel, the pistol and the shooting as chains of short tweens, each followed by a
 * delayed call to the next step. The barrel's second tap uncovers gun1; showPistol leads through
 * pistolToBottom to showGun, which activates gun2. That active state is the licence to shoot: fire
 * tests it both for presses on this object and for the screws, which call fire themselves and set
 * the isShurup flags before calling checkFinish.
 */
#include "game/levels/Level009/level009_controller.h"
#include "game/levels/level_kit.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "engine/tween/tweens.h"

namespace kh {

namespace {
constexpr size_t kMaxHoles = 16;     // the hole that makes this many...
constexpr size_t kHolesThinned = 5;  // ...the oldest five go
}  // namespace

void Level009Controller::onStart() {
    if (bariel) barielSource = bariel->get<AudioSource>();
}

void Level009Controller::tapToBariel() {
    SceneObject* barrel = bariel.get();
    if (!barrel) return;
    ++tapBarielCount;
    // The barrel rocks three degrees out in 0.1 seconds; barielToStartPos is timed to the end of
    // that tween and turns it back.
    tweenRotation(*barrel, {0, 0, 3}, 0.1f);
    if (AudioSource* sound = barielSource.get())
        sound->play();
    else
        playSoundOf(barrel);  // logs the missing sound
    invoke(&Level009Controller::barielToStartPos, 0.1f);
}

void Level009Controller::barielToStartPos() {
    SceneObject* barrel = bariel.get();
    if (!barrel) return;
    tweenRotation(*barrel, {0, 0, 0}, 0.1f);
    // A count of 1 only rocks the barrel. At 2 the pistol keeps its x and y and gets z -1, and the
    // barrel is switched off.
    if (tapBarielCount == 2) {
        if (SceneObject* pistol = gun1.get()) {
            const Vec3 p = pistol->position();
            pistol->setPosition({p.x, p.y, -1});
        }
        barrel->setActive(false);
    }
}

void Level009Controller::showPistol() {
    SceneObject* pistol = gun1.get();
    if (!pistol) return;
    tweenPosition(*pistol, {0, 0, 0}, 0.5f);
    tweenScale(*pistol, {0.8f, 0.8f, 1}, 0.3f);
    playSoundOf(pistol);
    // The lift takes 0.5 seconds and the next step comes at 1, so the pistol is held up close for
    // about half a second. pistolToBottom waits a second as well, so gun2 appears two seconds
    // after the tap, with the reloading sound 0.1 later.
    invoke(&Level009Controller::pistolToBottom, 1);
}

void Level009Controller::pistolToBottom() {
    SceneObject* pistol = gun1.get();
    if (!pistol) return;
    tweenPosition(*pistol, {3, -1.7f, 1}, 0.5f);
    tweenScale(*pistol, {0.4f, 0.4f, 1}, 0.5f);
    invoke(&Level009Controller::showGun, 1);
}

void Level009Controller::showGun() {
    SceneObject* gun = gun2.get();
    if (!gun) return;
    gun->setActive(true);
    tweenPosition(*gun, {1.9f, -1.8f, 0}, 0.2f);
    invoke(&Level009Controller::playPerezaryadkaAudio, 0.1f);
}

void Level009Controller::playPerezaryadkaAudio() { playSoundOf(perezaryadka.get()); }

// The flash and the turn of five degrees last 0.1 seconds; hideFire then switches the flash off
// and turns the gun back.
void Level009Controller::animateGun() {
    SceneObject* gun = gun2.get();
    if (!gun) return;
    tweenRotation(*gun, {0, 0, 5}, 0.1f);
    playSoundOf(gun);
    if (SceneObject* flash = level::childOf(gun, "shot")) flash->setActive(true);
    invoke(&Level009Controller::hideFire, 0.1f);
}

void Level009Controller::hideFire() {
    SceneObject* gun = gun2.get();
    if (!gun) return;
    if (SceneObject* flash = level::childOf(gun, "shot")) flash->setActive(false);
    tweenRotation(*gun, {0, 0, 0}, 0.1f);
}

void Level009Controller::OnTouchDown(Vec2 screenPos) { fire(screenPos, &object()); }

void Level009Controller::fire(Vec2 screenPos, SceneObject* parent) {
    // While gun2 is inactive, as after checkFinish, a press gives no sound and no hole.
    if (!gun2 || !gun2->activeInHierarchy()) return;
    animateGun();
    makeHole(screenPos, parent);
}

void Level009Controller::makeHole(Vec2 screenPos, SceneObject* parent) {
    Camera* camera = Camera::main(game());
    SceneObject* templ = hole.get();
    if (!camera || !templ) return;
    Vec3 at = camera->screenToWorld(screenPos);
    at.z = 0;
    SceneObject* made = game().clone(*templ, parent);
    made->setActive(true);
    made->setPosition(at);
    holes.emplace_back(made);
    // New holes go to the back, so the front of the list is the oldest. The sixteenth hole brings
    // the size to 16, the first five are destroyed and 11 stay, so the next thinning comes five
    // holes later. The erase must follow the loop, which still reads those entries.
    if (holes.size() >= kMaxHoles) {
        for (size_t i = 0; i < kHolesThinned; ++i)
            if (SceneObject* old = holes[i].get()) game().destroy(old);
        holes.erase(holes.begin(), holes.begin() + kHolesThinned);
    }
}

void Level009Controller::checkFinish() {
    if (!(isShurup1Dead && isShurup2Dead && isShurup3Dead && isShurup4Dead)) return;
    if (auto* box = object().get<BoxCollider>()) box->setColliderEnabled(false);
    if (gun2) gun2->setActive(false);
    // One second is longer than the 0.8 seconds a board takes to fall, so the last board has
    // landed when the door opens.
    invoke(&Level009Controller::openDoor, 1);
}

void Level009Controller::openDoor() { level::openDoor(*this, nullptr, &object()); }

void Level009Controller::describe(TypeBuilder<Level009Controller>& t) {
    t.field("bariel", &Level009Controller::bariel).required()
        .field("gun1", &Level009Controller::gun1).required()
        .field("gun2", &Level009Controller::gun2).required()
        .field("hole", &Level009Controller::hole).required()
        .field("perezaryadka", &Level009Controller::perezaryadka)
        .field("isShurup1Dead", &Level009Controller::isShurup1Dead)
        .field("isShurup2Dead", &Level009Controller::isShurup2Dead)
        .field("isShurup3Dead", &Level009Controller::isShurup3Dead)
        .field("isShurup4Dead", &Level009Controller::isShurup4Dead)
        .field("isWood1Dead", &Level009Controller::isWood1Dead)
        .field("isWood2Dead", &Level009Controller::isWood2Dead)
        .state("tapBarielCount", &Level009Controller::tapBarielCount)
        .state("holeCount", &Level009Controller::holeCount);
    t.method("tapToBariel", &Level009Controller::tapToBariel)
        .method("barielToStartPos", &Level009Controller::barielToStartPos)
        .method("showPistol", &Level009Controller::showPistol)
        .method("pistolToBottom", &Level009Controller::pistolToBottom)
        .method("showGun", &Level009Controller::showGun)
        .method("playPerezaryadkaAudio", &Level009Controller::playPerezaryadkaAudio)
        .method("animateGun", &Level009Controller::animateGun)
        .method("hideFire", &Level009Controller::hideFire)
        .method("checkFinish", &Level009Controller::checkFinish)
        .method("openDoor", &Level009Controller::openDoor);
    t.message("OnTouchDown", &Level009Controller::OnTouchDown);
}

KH_COMPONENT(Level009Controller)

}  // namespace kh
