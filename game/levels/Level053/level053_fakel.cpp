/*
 * Passes the torch's touches on to its flame. Touch-down stops any movement still running and
 * raises the drawing order; touch-up calls touchUp on the Level053FakelCollider, which sends the
 * torch home and decides whether it is done.
 */
#include "game/levels/Level053/level053_fakel.h"

#include "engine/render/drawable.h"
#include "game/levels/Level053/level053_fakel_collider.h"
#include "game/levels/level_kit.h"

namespace kh {

namespace {
// Carried, the torch is drawn over everything else of the shrine.
void setDrawingOrder(SceneObject& root, int order) {
    for (Drawable* d : root.getAllInChildren<Drawable>(true)) d->setSortingOrder(order);
}
}  // namespace

void Level053Fakel::OnTouchDown(Vec2) {
    // Catches a torch that is still flying back from the previous release.
    level::stopInPlace(object());
    setDrawingOrder(object(), 1);
}

void Level053Fakel::OnTouchUp(Vec2) {
    SceneObject* flame = fakelCollider.get();
    auto* collider = flame ? flame->get<Level053FakelCollider>() : nullptr;
    if (!collider) {
        logError("Level053Fakel: fakelCollider has no Level053FakelCollider");
        return;
    }
    collider->touchUp();
    // The order drops at once on release, while the skull keeps its raised order until its
    // collider is enabled again.
    setDrawingOrder(object(), 0);
}

void Level053Fakel::describe(TypeBuilder<Level053Fakel>& t) {
    t.field("fakelCollider", &Level053Fakel::fakelCollider).required();
    t.message("OnTouchDown", &Level053Fakel::OnTouchDown).message("OnTouchUp", &Level053Fakel::OnTouchUp);
}

KH_COMPONENT(Level053Fakel)

}  // namespace kh
