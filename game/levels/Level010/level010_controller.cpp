/*
 * Ties the fitting of the winch to what the eagle is doing, then turns winch steps into the
 * skull's rise. eagleFly opens a window by setting isEagleFly, and fitWhileAway and showRope fit a
 * part only within it; outside it showEagleFull answers and the item is kept. cherepToTop works
 * step by step: the first call sends the eagle off through hideEagle, and one that finds the skull
 * high enough enables the key and shows the lock.
 */
#include "game/levels/Level010/level010_controller.h"
#include "game/levels/level_kit.h"

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite.h"
#include "engine/tween/tweens.h"
#include "game/interaction/shake_listener.h"

namespace kh {

namespace {
constexpr float kSkullTop = 2.4f;    // the skull rises no further
constexpr float kKeyFreeAt = 1.0f;   // above this the key is out from under it
constexpr float kStep = 0.1f;        // one winch step lifts it this much

void setColliderOf(const ObjectRef& o, bool on) {
    if (o)
        if (auto* collider = o->get<Collider>()) collider->setColliderEnabled(on);
}

bool isShown(const ObjectRef& o) { return o && o->activeSelf(); }

// Shortens a rope hanging from its top end: its local scale y becomes its shown scale y less `by`.
void shortenRope(const ObjectRef& rope, float by) {
    SceneObject* r = rope.get();
    if (!r) return;
    const Vec3 local = r->localScale();
    r->setLocalScale({local.x, r->lossyScale().y - by, local.z});
}
}  // namespace

void Level010Controller::showEaglePicture(size_t index) {
    Sprite* sprite = eagle ? eagle->getInChildren<Sprite>(true) : nullptr;
    if (!sprite || index >= sprEgles.size()) {
        logError("Level010Controller: no eagle picture " + std::to_string(index));
        return;
    }
    sprite->picture = sprEgles[index];
}

void Level010Controller::setEagleAnimation(bool on) {
    if (eagle)
        if (auto* flight = eagle->get<Animator>()) flight->setEnabled(on);
}

void Level010Controller::eagleFly() {
    // A scare during a round is ignored, so the round is not prolonged. Counted from the call that
    // started it, the cry comes after one second and the return after three: a part used at two
    // seconds is fitted, one used at 3.5 is refused.
    if (isEagleFly) return;
    showEaglePicture(1);
    setEagleAnimation(true);
    invoke(&Level010Controller::eagleToStartPos, 3);
    invoke(&Level010Controller::playEagleAudio, 1);
    isEagleFly = true;
}

void Level010Controller::eagleToStartPos() {
    setEagleAnimation(false);
    showEaglePicture(0);
    isEagleFly = false;
}

void Level010Controller::showEagleFull() {
    showEaglePicture(1);
    playSoundOf(eagle.get());
    // showEagle folds the wings again two seconds later; isEagleFly is not touched, so guarding
    // opens no window for fitting.
    invoke(&Level010Controller::showEagle, 2);
}

void Level010Controller::showEagle() { showEaglePicture(0); }

void Level010Controller::playEagleAudio() { playSoundOf(eagle.get()); }

void Level010Controller::fitWhileAway(const ObjectRef& part) {
    if (!isEagleFly) {
        showEagleFull();
        return;
    }
    if (part) part->setActive(true);
    level::useUpActiveItem(game());
}

void Level010Controller::showKruckTop() { fitWhileAway(krukTop); }

void Level010Controller::showWheelRight() { fitWhileAway(wheel2); }

void Level010Controller::showRope() {
    // wheel2 and krukTop may be fitted in either order, but the rope needs both; their active
    // state is the record of it.
    if (isEagleFly && isShown(wheel2) && isShown(krukTop)) {
        if (ropes) ropes->setActive(true);
        level::useUpActiveItem(game());
    } else {
        showEagleFull();
    }
}

void Level010Controller::addEntity() {
    // Only the step from 2 to 3 enables the listener; further calls raise the count and do nothing
    // else.
    if (++entityCount == 3)
        if (auto* shake = object().get<ShakeListener>()) shake->setEnabled(true);
}

void Level010Controller::showWheel() {
    if (wheel)
        if (auto* roll = wheel->get<Animator>()) roll->setEnabled(true);
    // The roll gets half a second; then the Animator is stopped and the collider is switched on,
    // once the wheel has come to rest.
    invoke(&Level010Controller::disableAnimator, 0.5f);
}

void Level010Controller::disableAnimator() {
    if (wheel)
        if (auto* roll = wheel->get<Animator>()) roll->setEnabled(false);
    setColliderOf(wheel, true);
}

void Level010Controller::cherepToTop() {
    if (!isEagleHide) hideEagle();
    SceneObject* skull = cherep.get();
    if (!skull) return;
    const Vec3 p = skull->position();
    // The height is tested before a step is added: from 2.35 the skull still goes to 2.45, and the
    // next call stops here.
    if (p.y > kSkullTop) return;
    // The shown lock marks that the key has been freed, so this is done once. With the skull at
    // 0.95 the step brings it to 1.05, and the key is freed by the following call.
    if (p.y > kKeyFreeAt && !isShown(doorlock)) {
        setColliderOf(key, true);
        if (doorlock) doorlock->setActive(true);
    }
    skull->setPosition({p.x, p.y + kStep, p.z});
    shortenRope(rope2, 0.02f);
    shortenRope(rope3, 0.015f);
}

void Level010Controller::hideEagle() {
    setColliderOf(eagle, false);
    // The flight Animator is stopped before the tween starts, so that the two do not both drive
    // the eagle.
    setEagleAnimation(false);
    setColliderOf(cherep, false);
    showEaglePicture(1);
    if (SceneObject* bird = eagle.get()) tweenPosition(*bird, {-5, 2.5f, 0}, 3);
    playSoundOf(eagle.get());
    isEagleHide = true;
}

void Level010Controller::openDoor() { level::openDoor(*this, doorlock.get(), &object()); }

// rope2 and rope3 are the only fields not marked required; shortenRope passes over a missing one.
void Level010Controller::describe(TypeBuilder<Level010Controller>& t) {
    t.field("krukTop", &Level010Controller::krukTop).required()
        .field("eagle", &Level010Controller::eagle).required()
        .field("wheel", &Level010Controller::wheel).required()
        .field("wheel2", &Level010Controller::wheel2).required()
        .field("ropes", &Level010Controller::ropes).required()
        .field("cherep", &Level010Controller::cherep).required()
        .field("rope2", &Level010Controller::rope2)
        .field("rope3", &Level010Controller::rope3)
        .field("key", &Level010Controller::key).required()
        .field("doorlock", &Level010Controller::doorlock).required()
        .field("sprEgles", &Level010Controller::sprEgles).required()
        .state("isEagleFly", &Level010Controller::isEagleFly)
        .state("isEagleHide", &Level010Controller::isEagleHide)
        .state("entityCount", &Level010Controller::entityCount);
    t.method("eagleFly", &Level010Controller::eagleFly)
        .method("eagleToStartPos", &Level010Controller::eagleToStartPos)
        .method("showEagleFull", &Level010Controller::showEagleFull)
        .method("showEagle", &Level010Controller::showEagle)
        .method("playEagleAudio", &Level010Controller::playEagleAudio)
        .method("showKruckTop", &Level010Controller::showKruckTop)
        .method("showWheelRight", &Level010Controller::showWheelRight)
        .method("showRope", &Level010Controller::showRope)
        .method("addEntity", &Level010Controller::addEntity)
        .method("showWheel", &Level010Controller::showWheel)
        .method("disableAnimator", &Level010Controller::disableAnimator)
        .method("cherepToTop", &Level010Controller::cherepToTop)
        .method("hideEagle", &Level010Controller::hideEagle)
        .method("openDoor", &Level010Controller::openDoor);
}

KH_COMPONENT(Level010Controller)

}  // namespace kh
