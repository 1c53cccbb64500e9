/*
 * Moves the cable's end to the lamp on each drag message.
 */
#include "game/levels/Level080/level080_light_dragble.h"

#include "engine/render/line.h"

namespace kh {

void Level080LightDragble::OnTouchDrag(Vec2) {
    auto* cable = lineRenderer->get<Line>();
    if (!cable) {
        logError("Level080LightDragble: lineRenderer has no Line");
        return;
    }
    Vec3 p = object().position();
    // Points count from 0, so 1 is the second end. It follows the lamp's own x and y, not the
    // finger's, and its depth stays at -6.
    cable->setPoint(1, {p.x, p.y, -6});
}

void Level080LightDragble::describe(TypeBuilder<Level080LightDragble>& t) {
    t.field("lineRenderer", &Level080LightDragble::lineRenderer).required();
    t.message("OnTouchDrag", &Level080LightDragble::OnTouchDrag);
}

KH_COMPONENT(Level080LightDragble)

}  // namespace kh
