/*
 * Reports the red block's arrival in the slot to the level's controller. It remembers nothing, so
 * every new entry is passed on and keyToRight decides whether the key still moves.
 */
#include "game/levels/Level021/level021_exit_collider.h"

#include "game/levels/Level021/level021_controller.h"

namespace kh {

void Level021ExitCollider::onStart() {
    controller = game().findComponent<Level021Controller>();
    if (!controller) logError("Level021ExitCollider: the scene has no Level021Controller");
}

void Level021ExitCollider::OnTriggerEnter(SceneObject* other) {
    // The whole name must match, so other blocks have no effect.
    if (other && other->name() == "button_boss" && controller) controller->keyToRight();
}

void Level021ExitCollider::describe(TypeBuilder<Level021ExitCollider>& t) {
    t.message("OnTriggerEnter", &Level021ExitCollider::OnTriggerEnter);
}

KH_COMPONENT(Level021ExitCollider)

}  // namespace kh
