/*
 * Draws a star's line between two points: point 0 stays at the star, and point 1 follows the
 * finger each frame while isPressed is set and isLineExist is not. Level064Controller sets those
 * flags to start a line, and Level064Collider reverses them to end it. Moving the pen along with
 * the line is what carries its trigger area to the next star.
 */
#include "game/levels/Level064/level064_line_object.h"

#include "engine/input/input.h"
#include "engine/input/screen_mapping.h"
#include "engine/render/line.h"
#include "game/levels/Level064/level064_controller.h"

namespace kh {

void Level064LineObject::onStart() {
    controller = CompRef<Level064Controller>(game().findComponent<Level064Controller>());
    if (!controller) logError("Level064LineObject: no Level064Controller in the scene");
    lineRenderer = CompRef<Line>(object().get<Line>());
    Line* drawn = line();
    if (!drawn) return;
    drawn->setPointCount(2);
    drawn->setPoint(0, object().position());
    // Both ends start on the star, so the line has no length until it is drawn.
    drawn->setPoint(1, object().position());
    showLine(false);
}

void Level064LineObject::onUpdate() {
    if (!isPressed || isLineExist) return;
    auto* input = game().subsystem<Input>();
    Line* drawn = line();
    Level064Controller* c = controller.get();
    if (!input || !drawn || !c) return;
    // The first touch wins; the mouse counts only when there is no touch.
    const Vec2 pointer = input->touchCount() > 0 ? input->touch(0).position : input->mousePosition();
    const Vec3 world = screenMappingOf(game()).screenToWorld(pointer);
    if (SceneObject* pen = c->mainCollider.get()) pen->setPosition({world.x, world.y, -0.1f});
    drawn->setPoint(1, {world.x, world.y, 0.1f});
    // Shown after the far end is set, so an end left from an earlier stroke does not appear.
    showLine(true);
}

void Level064LineObject::setLinePosition() {
    if (Line* drawn = line()) drawn->setPoint(1, nowPressPosition);
}

void Level064LineObject::showLine(bool on) {
    if (Line* drawn = line()) drawn->setEnabled(on);
}

Line* Level064LineObject::line() {
    Line* drawn = lineRenderer.get();
    if (!drawn) logError("Level064LineObject: no Line on " + object().path());
    return drawn;
}

void Level064LineObject::describe(TypeBuilder<Level064LineObject>& t) {
    t.method("setLinePosition", &Level064LineObject::setLinePosition);
    t.state("isPressed", &Level064LineObject::isPressed).state("isLineExist", &Level064LineObject::isLineExist);
}

KH_COMPONENT(Level064LineObject)

}  // namespace kh
