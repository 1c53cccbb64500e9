/*
 * Runs a loop of delayed calls around one swipe control. showArrow picks a side, turns touch on
 * and schedules the warning and the strike; a swipe the called way goes through steerRound to
 * nextLed and showLed, which schedules showArrow again. Warning and strike stay scheduled after a
 * good swipe: each asks strikeComing when it runs and does nothing if the arrow is gone. The loop
 * stops when checkFinish returns true and steerRound cancels the pending calls.
 */
#include "game/levels/Level013/level013_wheel.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/box_collider.h"
#include "engine/tween/tweens.h"
#include "game/levels/Level013/level013_controller.h"

namespace kh {

namespace {
constexpr float kSwipePixels = 40;  // a shorter move is no turn of the wheel
constexpr float kTurnPerFrame = 7;  // degrees
constexpr float kLedRise = 2.5f;

void setActive(const ObjectRef& ref, bool on) {
    if (SceneObject* o = ref.get()) o->setActive(on);
}
bool isActive(const ObjectRef& ref) {
    SceneObject* o = ref.get();
    return o && o->activeSelf();
}
}  // namespace

void Level013Wheel::onStart() {
    controller = game().findComponent<Level013Controller>(true);
    if (!controller) logError("Level013Wheel: the scene has no Level013Controller");
    invoke(&Level013Wheel::showArrow, 2);
}

void Level013Wheel::setTouchable(bool on) {
    if (auto* box = object().get<BoxCollider>())
        box->setColliderEnabled(on);
    else
        logError("Level013Wheel: no BoxCollider on " + object().path());
}

void Level013Wheel::showArrow() {
    // The upper bound is left out, so this gives 0 or 1 and exactly one of the two arrows is
    // shown.
    direction = game().random("Level013Wheel.direction").range(0, 2);
    setTouchable(true);
    setActive(pirate_right, direction == 1);
    setActive(pirate_left, direction == 0);
    setActive(pirate, false);
    invoke(&Level013Wheel::playLedAudio, 3);
    // The next showArrow comes at least 2 + 4 = 6 s after a good swipe, so this check has run
    // before a new arrow could set it off.
    invoke(&Level013Wheel::boom, 5);
}

void Level013Wheel::OnTouchDown(Vec2 screenPos) {
    touchDownPosX = screenPos.x;
    isSwipeRight = false;
    isSwipeLeft = false;
}

void Level013Wheel::OnTouchDrag(Vec2 screenPos) {
    isDragged = true;
    touchDownUpX = screenPos.x;
}

void Level013Wheel::OnTouchUp(Vec2) {
    if (!isDragged) return;
    // Uses the last drag position, not the release point. Down at 300 and last dragged to 350
    // gives -50, a swipe right; exactly 40 either way is still too short.
    const float d = touchDownPosX - touchDownUpX;
    if (d < -kSwipePixels) {
        isSwipeRight = true;
        setTouchable(false);
        invoke(&Level013Wheel::stopRotation, 1.5f);
        isDragged = false;
        if (direction == 0) return;  // the wrong way: the floe still comes
        // No arrow is up, so nothing is steered or counted; a new call follows in 2 s.
        if (!isActive(pirate_right)) {
            setActive(pirate_left, false);
            setActive(pirate, true);
            invoke(&Level013Wheel::showArrow, 2);
        } else {
            steerRound(*pirate_right.get(), -3.6f);
        }
    } else if (d > kSwipePixels) {
        isSwipeLeft = true;
        setTouchable(false);
        invoke(&Level013Wheel::stopRotation, 1.5f);
        isDragged = false;
        if (direction == 1) return;
        if (!isActive(pirate_left)) {
            setActive(pirate_right, false);
            setActive(pirate, true);
            invoke(&Level013Wheel::showArrow, 2);
        } else {
            steerRound(*pirate_left.get(), 3.6f);
        }
    } else {
        nextLed();
    }
}

void Level013Wheel::steerRound(SceneObject& pointing, float targetX) {
    ++dragCount;
    // Hiding the arrow is what keeps strikeComing false for the rest of this call, even after
    // stopRotation clears the swipe flags.
    pointing.setActive(false);
    setActive(pirate, true);
    SceneObject& floe = *led.get();
    const Vec3 p = floe.position();
    tweenPosition(floe, {targetX, p.y - 0.3f, p.z}, 1);
    // The count already includes this turn. Cancelling also drops the strike still pending.
    if (controller && controller->checkFinish(dragCount))
        cancelInvoke();
    else
        nextLed();
}

void Level013Wheel::nextLed() {
    invoke(&Level013Wheel::showLed, float(game().random("Level013Wheel.led").range(2, 4)));
}

void Level013Wheel::showLed() {
    SceneObject& floe = *led.get();
    const float z = floe.position().z;
    // A tween of zero seconds puts the floe back at x 0, y 0 after steerRound moved it to one
    // side; the second brings it up over 5 s, with the arrow due after 4.
    tweenPosition(floe, {0, 0, z}, 0);
    tweenPosition(floe, {0, kLedRise, z}, 5);
    invoke(&Level013Wheel::showArrow, 4);
}

// A swipe the wrong way leaves this true: with the left arrow up, isSwipeRight does not count.
bool Level013Wheel::strikeComing() const {
    return (isActive(pirate_left) && !isSwipeLeft) || (isActive(pirate_right) && !isSwipeRight);
}

void Level013Wheel::playLedAudio() {
    if (strikeComing()) playSoundOf(led.get());
}

void Level013Wheel::boom() {
    if (!strikeComing()) return;
    setActive(attack, true);
    if (controller) controller->vibrateScreen();
    setTouchable(false);
}

void Level013Wheel::stopRotation() {
    isSwipeRight = false;
    isSwipeLeft = false;
}

void Level013Wheel::onUpdate() {
    const Vec3 r = object().localRotation();
    // One step per update: at 60 updates a second the 1.5 s before stopRotation make 90 steps, 630
    // degrees.
    if (isSwipeRight)
        object().setLocalRotation({r.x, r.y, r.z - kTurnPerFrame});
    else if (isSwipeLeft)
        object().setLocalRotation({r.x, r.y, r.z + kTurnPerFrame});
}

void Level013Wheel::describe(TypeBuilder<Level013Wheel>& t) {
    t.field("led", &Level013Wheel::led).required()
        .field("attack", &Level013Wheel::attack).required()
        .field("pirate", &Level013Wheel::pirate).required()
        .field("pirate_left", &Level013Wheel::pirate_left).required()
        .field("pirate_right", &Level013Wheel::pirate_right).required()
        .state("isSwipeRight", &Level013Wheel::isSwipeRight)
        .state("isSwipeLeft", &Level013Wheel::isSwipeLeft)
        .state("dragCount", &Level013Wheel::dragCount)
        .state("direction", &Level013Wheel::direction)
        .state("isDragged", &Level013Wheel::isDragged);
    t.method("showArrow", &Level013Wheel::showArrow)
        .method("showLed", &Level013Wheel::showLed)
        .method("playLedAudio", &Level013Wheel::playLedAudio)
        .method("boom", &Level013Wheel::boom)
        .method("stopRotation", &Level013Wheel::stopRotation);
    t.message("OnTouchDown", &Level013Wheel::OnTouchDown)
        .message("OnTouchDrag", &Level013Wheel::OnTouchDrag)
        .message("OnTouchUp", &Level013Wheel::OnTouchUp);
}

KH_COMPONENT(Level013Wheel)

}  // namespace kh
