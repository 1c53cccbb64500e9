/*
 * Runs the strongbox puzzle as a chain in which each step unlocks the next. Level011Core reports
 * hammer blows to showSparks; the third blow shows gold_top, which showGold needs before it will
 * act. showGold then shows gold_bottom, and Level011Gold takes over and finally sets helpStep to
 * 4. Those two components share helpStep with this one, and it decides which guide may still
 * appear.
 */
#include "game/levels/Level011/level011_controller.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/box_collider.h"
#include "engine/render/picture_field.h"
#include "engine/render/sprite.h"
#include "engine/tween/tweens.h"
#include "game/interaction/shake_listener.h"
#include "game/levels/level_kit.h"

namespace kh {

namespace {
constexpr int kBlowsToOpen = 3;

void setActive(ObjectRef& ref, bool on) {
    if (SceneObject* o = ref.get()) o->setActive(on);
}
}  // namespace

void Level011Controller::showSparks() {
    // The count stops at 3, so later blows neither spark nor open the box a second time.
    if (showSparkCount == kBlowsToOpen) return;
    ++showSparkCount;
    setActive(sparks, true);
    playSoundOf(box.get());
    invoke(&Level011Controller::hideSparks, 0.2f);
    // Blows 1 and 2 end here; the one that brings the count to 3 goes on to open the box.
    if (showSparkCount != kBlowsToOpen) return;

    SceneObject& strongbox = *box.get();
    if (auto* sprite = strongbox.get<Sprite>())
        sprite->picture = openBox;
    else
        logError("Level011Controller: no Sprite on " + strongbox.path());
    setActive(gold_top, true);
    SceneObject& lock = *box_lock.get();
    // The target is reckoned from the lock's present place: from y 1.0 it sinks to 0.8 while it
    // turns to 105 degrees.
    const Vec3 p = lock.position();
    tweenPosition(lock, {p.x, p.y - 0.2f, p.z}, 0.4f);
    tweenRotation(lock, {0, 0, 105}, 0.4f);
    helpStep = 1;
    setActive(help1, false);
    setActive(help2, true);
}

void Level011Controller::hideSparks() { setActive(sparks, false); }

void Level011Controller::showGold() {
    SceneObject* top = gold_top.get();
    // A shake counts just while gold_top is visible: before the box opens it does nothing, and
    // hiding gold_top below makes a second shake do nothing either.
    if (!top || !top->activeSelf()) return;
    helpStep = 2;
    setActive(help2, false);
    showHelp3Invoke(1);
    setActive(gold_bottom, true);
    playSoundOf(gold_bottom.get());
    top->setActive(false);

    SceneObject& strongbox = *box.get();
    // One drop is all the shelf has: the listener leaves after this shake, and the hammer
    // (and the finger) no longer meet the box.
    if (auto* shake = strongbox.get<ShakeListener>()) shake->removeAfterShake = true;
    if (auto* collider = strongbox.get<BoxCollider>()) collider->setColliderEnabled(false);
}

void Level011Controller::showHelp3Invoke(float seconds) { invoke(&Level011Controller::showHelp3, seconds); }

void Level011Controller::showHelp3() {
    // This runs after a delay, so the step is checked again: if the key came out during the wait,
    // helpStep is 4 and the guide stays hidden.
    if (helpStep <= 3) setActive(help3, true);
}

void Level011Controller::openDoor() { level::openDoor(*this, doorlock.get(), &object()); }

void Level011Controller::describe(TypeBuilder<Level011Controller>& t) {
    t.field("sparks", &Level011Controller::sparks).required()
        .field("box", &Level011Controller::box).required()
        .field("gold_top", &Level011Controller::gold_top).required()
        .field("gold_bottom", &Level011Controller::gold_bottom).required()
        .field("doorlock", &Level011Controller::doorlock).required()
        .field("box_lock", &Level011Controller::box_lock).required()
        .field("help1", &Level011Controller::help1).required()
        .field("help2", &Level011Controller::help2).required()
        .field("help3", &Level011Controller::help3).required()
        .field("openBox", &Level011Controller::openBox)
        .state("helpStep", &Level011Controller::helpStep)
        .state("showSparkCount", &Level011Controller::showSparkCount);
    t.method("showSparks", &Level011Controller::showSparks)
        .method("hideSparks", &Level011Controller::hideSparks)
        .method("showGold", &Level011Controller::showGold)
        .method("showHelp3Invoke", &Level011Controller::showHelp3Invoke)
        .method("showHelp3", &Level011Controller::showHelp3)
        .method("openDoor", &Level011Controller::openDoor);
}

KH_COMPONENT(Level011Controller)

}  // namespace kh
