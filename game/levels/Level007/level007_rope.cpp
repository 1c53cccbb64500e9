/*
 * Passes each drag on its object to onRopeDrag of the level's controller, which is looked up once
 * at start; without one the drag does nothing.
 */
#include "game/levels/Level007/level007_rope.h"

#include "game/levels/Level007/level007_controller.h"

namespace kh {

void Level007Rope::onStart() { controller = game().findComponent<Level007Controller>(); }

void Level007Rope::OnTouchDrag(Vec2) {
    if (Level007Controller* c = controller.get()) c->onRopeDrag();
}

void Level007Rope::describe(TypeBuilder<Level007Rope>& t) { t.message("OnTouchDrag", &Level007Rope::OnTouchDrag); }

KH_COMPONENT(Level007Rope)

}  // namespace kh
