/*
 * Raises the ball's sorting order to 1 while it is held and, on release, sends it back to the
 * position saved at start. The order returns to 0 after the same 0.5 s as the trip home.
 */
#include "game/levels/Level026/level026_core.h"

#include "engine/render/sprite.h"
#include "game/levels/level_kit.h"

namespace kh {

namespace {
// An object without a Sprite is left as it is.
void setDrawingOrder(SceneObject& object, int order) {
    if (auto* picture = object.get<Sprite>()) picture->setSortingOrder(order);
}
}  // namespace

void Level026Core::onStart() { startPos = object().position(); }

void Level026Core::OnTouchDown(Vec2) { setDrawingOrder(object(), 1); }

void Level026Core::OnTouchUp(Vec2) {
    // startPos is a world position; the balls lie under "Items" at the origin.
    level::backHome(object(), startPos, 0.5f);
    invoke(&Level026Core::sortingInLayer, 0.5f);
}

void Level026Core::sortingInLayer() { setDrawingOrder(object(), 0); }

void Level026Core::describe(TypeBuilder<Level026Core>& t) {
    t.method("sortingInLayer", &Level026Core::sortingInLayer);
    t.message("OnTouchDown", &Level026Core::OnTouchDown).message("OnTouchUp", &Level026Core::OnTouchUp);
}

KH_COMPONENT(Level026Core)

}  // namespace kh
