/*
 * Hands each drag on its object to hideTelega of the level's controller, looked up once at start;
 * with no controller the drag has no effect.
 */
#include "game/levels/Level007/level007_telega.h"

#include "game/levels/Level007/level007_controller.h"

namespace kh {

void Level007Telega::onStart() { controller = game().findComponent<Level007Controller>(); }

void Level007Telega::OnTouchDrag(Vec2) {
    if (Level007Controller* c = controller.get()) c->hideTelega();
}

void Level007Telega::describe(TypeBuilder<Level007Telega>& t) { t.message("OnTouchDrag", &Level007Telega::OnTouchDrag); }

KH_COMPONENT(Level007Telega)

}  // namespace kh
