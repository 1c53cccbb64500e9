/*
 * Keeps the pile either at its starting place or on the object named "leavesCollider". Letting go
 * sends it home unless isCollisionWithStone is set; OnTriggerEnter sets that flag and nothing here
 * clears it. Level041Stone reads the same flag to decide whether a strike counts and whether the
 * pile can be lit.
 */
#include "game/levels/Level041/level041_leaves.h"

#include "game/interaction/drag_listener.h"
#include "game/levels/level_kit.h"

namespace kh {

void Level041Leaves::onStart() { startPos = object().position(); }

void Level041Leaves::OnTouchDown(Vec2) { level::stopInPlace(object()); }

void Level041Leaves::OnTouchUp(Vec2) {
    // startPos is a world position; the pile lies under "Items" at the origin, where world and
    // local agree.
    if (!isCollisionWithStone) level::backHome(object(), startPos, 0.5f);
}

void Level041Leaves::OnTriggerEnter(SceneObject* other) {
    if (!other || other->name() != "leavesCollider") return;
    // The contact comes while the pile is still being dragged. The flag must be set before the
    // finger lifts, or OnTouchUp would send the pile home; dragging is turned off so that the
    // finger no longer pulls it from the place given below.
    isCollisionWithStone = true;
    if (auto* drag = object().get<DragListener>())
        drag->isTouch = false;
    else
        logError("Level041Leaves: the pile has no DragListener");
    object().setPosition(other->position());
}

void Level041Leaves::describe(TypeBuilder<Level041Leaves>& t) {
    t.state("isCollisionWithStone", &Level041Leaves::isCollisionWithStone);
    t.message("OnTouchDown", &Level041Leaves::OnTouchDown)
        .message("OnTouchUp", &Level041Leaves::OnTouchUp)
        .message("OnTriggerEnter", &Level041Leaves::OnTriggerEnter);
}

KH_COMPONENT(Level041Leaves)

}  // namespace kh
