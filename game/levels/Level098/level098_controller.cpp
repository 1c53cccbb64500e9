/*
 * Runs the rope and hatch puzzle as a set of steps called from outside, each switching objects,
 * firing animator triggers or starting tweens. The resting places of the two moving ropes are
 * stored at start, because closing the hatch sends them back there. Opening is guarded by a flag,
 * and the last step hands over to the level kit to open the door.
 */
#include "game/levels/Level098/level098_controller.h"

#include "engine/anim/animator.h"
#include "engine/tween/tweens.h"
#include "game/inventory/entity.h"
#include "game/levels/level_kit.h"

namespace kh {

namespace {
// An object without an Animator is passed over silently, here and in fireTrigger().
void setAnimationEnabled(SceneObject& object, bool on) {
    if (auto* animator = object.get<Animator>()) animator->setEnabled(on);
}
void fireTrigger(SceneObject& object, const std::string& trigger) {
    if (auto* animator = object.get<Animator>()) animator->setTrigger(trigger);
}
}  // namespace

void Level098Controller::onStart() {
    // Must be read before openLuke() runs: that call moves ropeCenter and switches on the
    // animation of ropeLeftWithPetlya.
    startCenterRopePos = ropeCenter->position();
    startRopLeftPos = ropeLeftWithPetlya->position();
    luckIsOpen = false;
}

void Level098Controller::knifeToRope() {
    ropeLeft->setActive(false);
    ropeRulon->setActive(true);
}

void Level098Controller::showRopeRight() { ropeRight->setActive(true); }

void Level098Controller::openLuke() {
    if (luckIsOpen) return;
    // closeLuk() leaves this flag set, so a second pull cannot add another 1.25 to the height of
    // the rope.
    luckIsOpen = true;
    fireTrigger(*luke.get(), "openLuk");
    setAnimationEnabled(*ropeLeftWithPetlya.get(), true);
    Vec3 p = ropeCenter->position();
    // The target is relative to where the rope hangs now: from y = -2 it rises to y = -0.75 within
    // one second.
    tweenPosition(*ropeCenter.get(), {p.x, p.y + 1.25f, p.z}, 1);
    if (auto* item = key->get<Entity>()) item->clickToPickUp = true;
}

void Level098Controller::closeLuk() {
    // The animation stops first, so that it does not move the loop while the tween below brings it
    // back.
    setAnimationEnabled(*ropeLeftWithPetlya.get(), false);
    fireTrigger(*luke.get(), "closeLuk");
    tweenPosition(*ropeCenter.get(), startCenterRopePos, 1);
    tweenPosition(*ropeLeftWithPetlya.get(), startRopLeftPos, 1);
}

void Level098Controller::openDoor() { level::openDoor(*this, doorlock.get(), &object()); }

void Level098Controller::describe(TypeBuilder<Level098Controller>& t) {
    t.field("ropeLeft", &Level098Controller::ropeLeft).required();
    t.field("ropeRulon", &Level098Controller::ropeRulon).required();
    t.field("ropeRight", &Level098Controller::ropeRight).required();
    t.field("ropeCenter", &Level098Controller::ropeCenter).required();
    t.field("luke", &Level098Controller::luke).required();
    t.field("ropeLeftWithPetlya", &Level098Controller::ropeLeftWithPetlya).required();
    t.field("key", &Level098Controller::key).required();
    t.field("doorlock", &Level098Controller::doorlock).required();
    t.state("luckIsOpen", &Level098Controller::luckIsOpen);
    t.method("knifeToRope", &Level098Controller::knifeToRope)
        .method("showRopeRight", &Level098Controller::showRopeRight)
        .method("openLuke", &Level098Controller::openLuke)
        .method("closeLuk", &Level098Controller::closeLuk)
        .method("openDoor", &Level098Controller::openDoor);
}

KH_COMPONENT(Level098Controller)

}  // namespace kh
