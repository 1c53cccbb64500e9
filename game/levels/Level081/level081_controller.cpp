/*
 * Runs the water and the plank through timed steps. onStart schedules the rise and, separately,
 * the flag that lets woodToWater act; the plank then gets "show" twice, two seconds apart.
 * Level081NailPuller calls waterToBottom and openDoor on this class once the hatch is open.
 */
#include "game/levels/Level081/level081_controller.h"

#include "engine/anim/animator.h"
#include "engine/tween/tweens.h"
#include "game/interaction/shake_listener.h"
#include "game/levels/level_kit.h"

namespace kh {

namespace {
// A missing Animator is logged with the object's path and the caller carries on.
void fire(SceneObject& target, const char* trigger) {
    if (auto* animator = target.get<Animator>())
        animator->setTrigger(trigger);
    else
        logError("Level081Controller: " + target.path() + " has no Animator");
}
}  // namespace

// Both delays count from the start: the rise runs from 1 to 8 seconds and the flag is set at 7, so
// the plank can be freed during the last second of the rise.
void Level081Controller::onStart() {
    invoke(&Level081Controller::waterTotop, 1);
    invoke(&Level081Controller::setIsWaterToTop, 7);
}

void Level081Controller::waterTotop() {
    Vec3 p = water->position();
    tweenPosition(*water.get(), {0, -0.7f, p.z}, 7);
}

void Level081Controller::setIsWaterToTop() { isWaterTop = true; }

void Level081Controller::woodToWater() {
    // A jolt that comes too early returns before clearAfterExecuting is set, so a later jolt can
    // still free the plank.
    if (!isWaterTop) return;
    fire(*wood.get(), "show");
    if (auto* shake = object().get<ShakeListener>()) shake->clearAfterExecuting = true;
    invoke(&Level081Controller::woodPlavaet, 2);
}

void Level081Controller::woodPlavaet() { fire(*wood.get(), "show"); }

void Level081Controller::clickToNailPuller() {
    nailPuller->setRotation({0, 0, 0});
    fire(*wood.get(), "hide");
}

void Level081Controller::waterToBottom() {
    Vec3 p = water->position();
    tweenPosition(*water.get(), {0, -3.3f, p.z}, 5);
}

void Level081Controller::openDoor() { level::openDoor(*this, nullptr, &object()); }

void Level081Controller::describe(TypeBuilder<Level081Controller>& t) {
    t.field("water", &Level081Controller::water).required()
        .field("wood", &Level081Controller::wood).required()
        .field("nailPuller", &Level081Controller::nailPuller).required()
        .state("isWaterTop", &Level081Controller::isWaterTop);
    t.method("waterToBottom", &Level081Controller::waterToBottom)
        .method("woodToWater", &Level081Controller::woodToWater)
        .method("clickToNailPuller", &Level081Controller::clickToNailPuller)
        .method("openDoor", &Level081Controller::openDoor)
        .method("waterTotop", &Level081Controller::waterTotop)
        .method("setIsWaterToTop", &Level081Controller::setIsWaterToTop)
        .method("woodPlavaet", &Level081Controller::woodPlavaet);
}

KH_COMPONENT(Level081Controller)

}  // namespace kh
