/*
 * Turns the drag of the hammer into blows: each trigger entry with "box" becomes one showSparks
 * call on the controller. Touch-down hides the first guide; touch-up sends the hammer home and may
 * bring the guide back.
 */
#include "game/levels/Level011/level011_core.h"

#include "engine/tween/tweens.h"
#include "game/levels/Level011/level011_controller.h"
#include "game/levels/level_kit.h"

namespace kh {

void Level011Core::onStart() {
    startPos = object().position();
    controller = game().findComponent<Level011Controller>(true);
    if (!controller) logError("Level011Core: the scene has no Level011Controller");
}

void Level011Core::OnTouchDown(Vec2) {
    level::stopInPlace(object());
    if (controller)
        if (SceneObject* guide = controller->help1.get()) guide->setActive(false);
}

void Level011Core::OnTouchUp(Vec2) {
    // startPos is a world position; the hammer hangs under "Items" at the origin, where world and
    // local agree.
    level::backHome(object(), startPos, 0.5f);
    // helpStep leaves 0 when the box opens, so from then on the hammer guide stays hidden.
    if (controller && controller->helpStep == 0)
        if (SceneObject* guide = controller->help1.get()) guide->setActive(true);
}

void Level011Core::OnTriggerEnter(SceneObject* other) {
    // Entry alone counts, so the hammer must leave the box before it can strike again.
    if (other && other->name() == "box" && controller) controller->showSparks();
}

void Level011Core::describe(TypeBuilder<Level011Core>& t) {
    t.message("OnTouchDown", &Level011Core::OnTouchDown)
        .message("OnTouchUp", &Level011Core::OnTouchUp)
        .message("OnTriggerEnter", &Level011Core::OnTriggerEnter);
}

KH_COMPONENT(Level011Core)

}  // namespace kh
