/*
 * Drives the cannon through a chain of one-way flags: rolled into place, powder in, rammed, ball
 * in, turned to the wall, lit. Each handler checks the flag it depends on and returns early when
 * that step is still missing, so an action out of turn changes nothing. Touch messages roll and
 * turn the cannon, a trigger message takes the ball, and the item methods cover powder, rammer and
 * torch. Once lit, delayed calls run the ending: fire, then showSmoke, then openDoor, which hands
 * over to the level's controller.
 */
#include "game/levels/Level026/level026_pushka_state1.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/box_collider.h"
#include "engine/render/sprite.h"
#include "engine/tween/tweens.h"
#include "game/interaction/shake_listener.h"
#include "game/levels/Level026/level026_controller.h"
#include "game/levels/level_kit.h"

namespace kh {

namespace {
constexpr float kPlaceX = 1;  // the cannon's place at the embrasure
}  // namespace

void Level026Pushka_state1::onStart() {
    controller = game().findComponent<Level026Controller>();
    if (!controller) logError("Level026Pushka_state1: the scene has no Level026Controller");
}

// Only the first drag counts: isDraged is never cleared, so the later drag messages of the same
// push cannot restart the tween.
void Level026Pushka_state1::OnTouchDrag(Vec2) {
    if (isDraged) return;
    const Vec3 p = object().position();
    tweenPosition(object(), {kPlaceX, p.y, p.z}, 0.5f);
    // The delay equals the tween's length, so isStartPos turns true as the cannon arrives.
    invoke(&Level026Pushka_state1::isPushkaToStartPos, 0.5f);
    isDraged = true;
}

void Level026Pushka_state1::isPushkaToStartPos() {
    isStartPos = true;
    // A quick push lets go before the cannon arrives; it still has to be made ready, or no
    // ball would ever go in until the player happened to touch the cannon again.
    if (isReleasedRolling && !isCoreToPushka) readyForBalls();
}

// The collider is sized from what the sprite draws, so the new picture has to be set first.
// Without refitCollider the old box stays, whatever the new picture's size.
void Level026Pushka_state1::showPicture(const Picture& picture, bool refitCollider) {
    auto* sprite = object().get<Sprite>();
    if (!sprite) {
        logError("Level026Pushka_state1: the cannon has no Sprite");
        return;
    }
    sprite->picture = picture;
    if (!refitCollider) return;
    // The old box goes before the new one is added, so repeated calls do not pile up colliders.
    if (auto* old = object().get<BoxCollider>()) object().removeComponent(old);
    object().add<BoxCollider>()->setSize(sprite->drawnSize());
}

void Level026Pushka_state1::readyForBalls() {
    showPicture(sprPushka, true);
    // In its place the cannon takes the balls: their colliders become trigger areas that
    // report reaching its collider.
    for (ObjectRef& core : arrCores)
        if (SceneObject* ball = core.get())
            if (auto* box = ball->get<BoxCollider>()) box->setTrigger(true);
}

// What letting go means depends on the ball. Before it is loaded, a release in place makes the
// cannon ready, and a release on the way is only noted for isPushkaToStartPos to act on. After it
// is loaded, a release turns the cannon to the wall.
void Level026Pushka_state1::OnTouchUp(Vec2) {
    if (!isCoreToPushka) {
        if (isStartPos)
            readyForBalls();
        else if (isDraged)
            isReleasedRolling = true;
        return;
    }
    showPicture(sprPushkaToWall, false);
    isPushkaToWall = true;
}

// Takes one ball, and only after ramming, which itself needs the powder. Any object with "core" in
// its name counts as a ball; later ones are ignored because isCoreToPushka is already set.
void Level026Pushka_state1::OnTriggerEnter(SceneObject* other) {
    if (!other || other->name().find("core") == std::string::npos) return;
    if (isCoreToPushka || !isStickToPuskaStep1) return;
    other->setActive(false);
    isCoreToPushka = true;
    playSoundOf(movingAudio.get());
}

// A shake before the cannon is in place returns before removeAfterShake is set, so the player can
// shake again later.
void Level026Pushka_state1::showBariel() {
    if (!isStartPos) return;
    SceneObject& barrel = *bariel.get();
    const Vec3 p = barrel.position();
    tweenPosition(barrel, {-2, p.y, p.z}, 0.5f);
    if (auto* shake = object().get<ShakeListener>())
        shake->removeAfterShake = true;
    else
        logError("Level026Pushka_state1: the cannon has no ShakeListener");
}

// Powder is accepted at any stage, even before the cannon has been rolled forward.
void Level026Pushka_state1::porohToPushka() {
    isPorohToPushka = true;
    level::useUpActiveItem(game());
}

void Level026Pushka_state1::stickToPuskaStep() {
    // Returning before useUpActiveItem leaves the rammer with the player when there is no powder
    // yet.
    if (!isPorohToPushka) return;
    isStickToPuskaStep1 = true;
    level::useUpActiveItem(game());
}

void Level026Pushka_state1::fakelToPushka() {
    // As with the rammer, a torch used too early is not spent.
    if (!isPushkaToWall) return;
    level::useUpActiveItem(game());
    playSoundOf(&object());
    isPushkaFire = true;
    if (Level026Controller* fort = controller.get()) {
        fort->hideSmoke();
        // The enemy falls silent: its next shot (just scheduled by hideSmoke) never comes.
        fort->cancelInvoke();
    }
    // The cannon's own sound, started above, gets one second before the shot; fire then stops it.
    invoke(&Level026Pushka_state1::fire, 1);
}

void Level026Pushka_state1::fire() {
    playSoundOf(zalpAudio.get());
    if (SceneObject* flash = level::childOf(&object(), "fire"))
        flash->setActive(true);
    else
        logError("Level026Pushka_state1: the cannon has no child \"fire\"");
    invoke(&Level026Pushka_state1::showSmoke, 0.3f);
    if (auto* fuse = object().get<AudioSource>()) fuse->stop();
}

// Runs 1.3 s after the torch: 1 s until the shot, then 0.3 s of flash. The wall goes in the same
// step that the smoke appears.
void Level026Pushka_state1::showSmoke() {
    wall.get()->setActive(false);
    if (SceneObject* flash = level::childOf(&object(), "fire")) flash->setActive(false);
    if (SceneObject* cloud = level::childOf(&object(), "smoke")) {
        cloud->setActive(true);
        // Fades the cloud to full transparency over 4 s; the door is called for after 1 s, without
        // waiting for the fade.
        tweenColor(*cloud, {0, 0, 0, 0}, 4);
    } else {
        logError("Level026Pushka_state1: the cannon has no child \"smoke\"");
    }
    invoke(&Level026Pushka_state1::openDoor, 1);
}

void Level026Pushka_state1::openDoor() {
    if (Level026Controller* fort = controller.get()) fort->openDoor();
}

void Level026Pushka_state1::describe(TypeBuilder<Level026Pushka_state1>& t) {
    t.field("arrCores", &Level026Pushka_state1::arrCores).required();
    t.field("sprPushka", &Level026Pushka_state1::sprPushka)
        .field("sprPushkaToWall", &Level026Pushka_state1::sprPushkaToWall);
    t.field("bariel", &Level026Pushka_state1::bariel).required();
    t.field("zalpAudio", &Level026Pushka_state1::zalpAudio).required();
    t.field("movingAudio", &Level026Pushka_state1::movingAudio).required();
    t.field("wall", &Level026Pushka_state1::wall).required();
    t.state("isPushkaFire", &Level026Pushka_state1::isPushkaFire);
    t.method("isPushkaToStartPos", &Level026Pushka_state1::isPushkaToStartPos)
        .method("showBariel", &Level026Pushka_state1::showBariel)
        .method("porohToPushka", &Level026Pushka_state1::porohToPushka)
        .method("stickToPuskaStep", &Level026Pushka_state1::stickToPuskaStep)
        .method("fakelToPushka", &Level026Pushka_state1::fakelToPushka)
        .method("fire", &Level026Pushka_state1::fire)
        .method("showSmoke", &Level026Pushka_state1::showSmoke)
        .method("openDoor", &Level026Pushka_state1::openDoor);
    t.message("OnTouchDrag", &Level026Pushka_state1::OnTouchDrag)
        .message("OnTouchUp", &Level026Pushka_state1::OnTouchUp)
        .message("OnTriggerEnter", &Level026Pushka_state1::OnTriggerEnter);
}

KH_COMPONENT(Level026Pushka_state1)

}  // namespace kh
