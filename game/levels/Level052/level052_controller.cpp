/*
 * Checks whether the disc lock is solved and runs its ending. A disc let go on its notch calls
 * checkFinish, which reads the isNeedPos flag of every mark in arrStoneColliders. Once they are
 * all true, hideStones follows after a second and openDoor a second after that. The discs become
 * children of the boulder before it moves, so one pair of tweens carries the whole lock away.
 */
#include "game/levels/Level052/level052_controller.h"

#include "engine/physics/circle_collider.h"
#include "engine/tween/tweens.h"
#include "game/levels/Level052/level052_stone_collider.h"
#include "game/levels/level_kit.h"

namespace kh {

namespace {
constexpr float kRolledOffX = -5;
}  // namespace

void Level052Controller::checkFinish() {
    for (const ObjectRef& ref : arrStoneColliders) {
        SceneObject* markObject = ref.get();
        auto* mark = markObject ? markObject->get<Level052StoneCollider>() : nullptr;
        if (!mark) {
            logError("Level052Controller: a mark of arrStoneColliders has no Level052StoneCollider");
            return;
        }
        // One unset mark ends the check, so the call can be repeated after each disc without
        // effect until the last one is set.
        if (!mark->isNeedPos) return;
    }
    invoke(&Level052Controller::hideStones, 1);
    if (SceneObject* chime = magicAudio.get()) chime->setActive(true);
}

void Level052Controller::hideStones() {
    SceneObject* boulder = stone.get();
    if (!boulder) return;
    for (const ObjectRef& ref : arrStones) {
        SceneObject* disc = ref.get();
        if (!disc) continue;
        // With its collider off, a disc can no longer be turned by the finger while the boulder
        // rolls.
        if (auto* circle = disc->get<CircleCollider>())
            circle->setColliderEnabled(false);
        else
            logError("Level052Controller: no CircleCollider on " + disc->path());
        disc->setParent(boulder);
    }
    Vec3 p = boulder->position();
    // Only x changes. The move, the half turn and the delay before openDoor all last 1 s, so
    // openDoor runs as the boulder comes to rest.
    tweenPosition(*boulder, {kRolledOffX, p.y, p.z}, 1);
    tweenRotation(*boulder, {0, 0, 180}, 1);
    invoke(&Level052Controller::openDoor, 1);
}

void Level052Controller::openDoor() { level::openDoor(*this, nullptr, &object()); }

void Level052Controller::describe(TypeBuilder<Level052Controller>& t) {
    t.field("arrStoneColliders", &Level052Controller::arrStoneColliders).required()
        .field("arrStones", &Level052Controller::arrStones).required()
        .field("magicAudio", &Level052Controller::magicAudio).required()
        .field("stone", &Level052Controller::stone).required();
    t.method("checkFinish", &Level052Controller::checkFinish)
        .method("hideStones", &Level052Controller::hideStones)
        .method("openDoor", &Level052Controller::openDoor);
}

KH_COMPONENT(Level052Controller)

}  // namespace kh
