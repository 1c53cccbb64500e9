/*
 * Reports the ball's contact with the object named "key" to the Level049Controller on "Items",
 * which makes the key fall; other contacts are ignored, and a missing controller is logged.
 */
#include "game/levels/Level049/level049_ball.h"

#include "game/levels/Level049/level049_controller.h"

namespace kh {

void Level049Ball::OnTriggerEnter(SceneObject* other) {
    if (!other || other->name() != "key") return;
    SceneObject* items = game().find("Items");
    auto* controller = items ? items->get<Level049Controller>() : nullptr;
    if (controller) controller->keyToBottom();
    else logError("Level049Ball: no Level049Controller on \"Items\"");
}

void Level049Ball::describe(TypeBuilder<Level049Ball>& t) {
    t.message("OnTriggerEnter", &Level049Ball::OnTriggerEnter);
}

KH_COMPONENT(Level049Ball)

}  // namespace kh
