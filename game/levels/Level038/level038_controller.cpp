/*
 * Offers the rope and shovel steps as separate entry points that switch objects on and off, and
 * runs the closing shake as a chain of timed calls. prepareToVibrateScreen starts the chain, then
 * vibrateScreen and rotateLeft schedule each other in turn. countVibrate is the state they share:
 * it picks the shake that shows the burst and ends the chain by leading to openDoor. The methods
 * that work on several objects check their references first and do nothing if one is missing.
 */
#include "game/levels/Level038/level038_controller.h"

#include "engine/physics/collider.h"
#include "engine/render/sprite.h"
#include "engine/tween/tweens.h"
#include "game/levels/level_kit.h"

namespace kh {

namespace {
constexpr float kShakeAngle = 2;       // degrees of one shake
// A full shake takes twice this, 0.1 s: 0.05 s out and 0.05 s back.
constexpr float kShakeSeconds = 0.05f;  // each way
constexpr int kShakes = 3;
}  // namespace

void Level038Controller::knifeToRope() {
    SceneObject* upper = ropeOnTree1.get();
    SceneObject* lower = ropeOnTree2.get();
    SceneObject* fallen = ropeBottom.get();
    if (!upper || !lower || !fallen) return;
    const Vec3 a = upper->position();
    // Only the height is given a fixed goal; x and z are kept, so each piece falls straight down
    // from where it hangs.
    tweenPosition(*upper, {a.x, -1, a.z}, 0.8f);
    const Vec3 b = lower->position();
    tweenPosition(*lower, {b.x, -1.1f, b.z}, 0.8f);
    tweenRotation(*upper, {0, 0, 0}, 0.8f);
    tweenRotation(*lower, {0, 0, 0}, 0.8f);
    // The collider belongs to the fallen rope, whose sprite is still hidden: a tap seems to hit
    // the pieces, but is taken by this object, and clickToRope then swaps the pictures.
    if (auto* collider = fallen->get<Collider>())
        collider->setColliderEnabled(true);
    else
        logError("Level038Controller: no collider on " + fallen->path());
}

void Level038Controller::clickToRope() {
    SceneObject* upper = ropeOnTree1.get();
    SceneObject* lower = ropeOnTree2.get();
    SceneObject* fallen = ropeBottom.get();
    if (!upper || !lower || !fallen) return;
    upper->setActive(false);
    lower->setActive(false);
    if (auto* sprite = fallen->get<Sprite>())
        sprite->show();
    else
        logError("Level038Controller: no Sprite on " + fallen->path());
}

void Level038Controller::showRopeOnRock() {
    if (SceneObject* rope = ropeOnRock.get()) rope->setActive(true);
}

void Level038Controller::showLopataToRope() {
    if (SceneObject* shovel = lopata2.get()) shovel->setActive(true);
}

// The 0.3 s match the time the stone takes to fall in Level038Lopata::rockToBottom, so the ground
// shakes when it lands.
void Level038Controller::prepareToVibrateScreen() { invoke(&Level038Controller::vibrateScreen, 0.3f); }

void Level038Controller::vibrateScreen() {
    SceneObject* landscape = ukraineContainer.get();
    SceneObject* burst = boom.get();
    if (!landscape || !burst) return;
    // The count is still that of the shakes before this one, so 1 means the second shake is
    // starting.
    if (countVibrate == 1) burst->setActive(true);
    // The landscape is a reference of its own, so it is turned along with this object to make both
    // swing as one. The angles are absolute, 2 degrees out and 0 back, so repeated shakes don't
    // add up.
    tweenRotation(*landscape, {0, 0, kShakeAngle}, kShakeSeconds);
    tweenRotation(object(), {0, 0, kShakeAngle}, kShakeSeconds);
    invoke(&Level038Controller::rotateLeft, kShakeSeconds);
    // Raised before the scheduled rotateLeft runs, so that rotateLeft sees the number of shakes
    // including the current one.
    ++countVibrate;
}

void Level038Controller::rotateLeft() {
    SceneObject* landscape = ukraineContainer.get();
    if (!landscape) return;
    tweenRotation(*landscape, {0, 0, 0}, kShakeSeconds);
    tweenRotation(object(), {0, 0, 0}, kShakeSeconds);
    // Counted from prepareToVibrateScreen, the shakes start at about 0.3, 0.4 and 0.5 s; the last
    // swing back starts at 0.55 s with the count at 3, and openDoor follows at 1.55 s.
    if (countVibrate == kShakes)
        invoke(&Level038Controller::openDoor, 1);
    else
        invoke(&Level038Controller::vibrateScreen, kShakeSeconds);
}

void Level038Controller::openDoor() { level::openDoor(*this, nullptr, &object()); }

void Level038Controller::describe(TypeBuilder<Level038Controller>& t) {
    t.field("ropeOnTree1", &Level038Controller::ropeOnTree1).required()
        .field("ropeOnTree2", &Level038Controller::ropeOnTree2).required()
        .field("ropeBottom", &Level038Controller::ropeBottom).required()
        .field("ropeOnRock", &Level038Controller::ropeOnRock).required()
        .field("lopata2", &Level038Controller::lopata2).required()
        .field("ukraineContainer", &Level038Controller::ukraineContainer).required()
        .field("boom", &Level038Controller::boom).required();
    t.state("countVibrate", &Level038Controller::countVibrate);
    t.method("knifeToRope", &Level038Controller::knifeToRope)
        .method("clickToRope", &Level038Controller::clickToRope)
        .method("showRopeOnRock", &Level038Controller::showRopeOnRock)
        .method("showLopataToRope", &Level038Controller::showLopataToRope)
        .method("prepareToVibrateScreen", &Level038Controller::prepareToVibrateScreen)
        .method("vibrateScreen", &Level038Controller::vibrateScreen)
        .method("rotateLeft", &Level038Controller::rotateLeft)
        .method("openDoor", &Level038Controller::openDoor);
}

KH_COMPONENT(Level038Controller)

}  // namespace kh
