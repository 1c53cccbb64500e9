/*
 * Keeps isCollision true from the moment "CowBoy" enters the trigger until he leaves; other
 * objects are ignored. Level029Controller reads the flag when the player shoots.
 */
#include "game/levels/Level029/level029_collider.h"

namespace kh {

void Level029Collider::OnTriggerEnter(SceneObject* other) {
    if (other && other->name() == "CowBoy") isCollision = true;
}

void Level029Collider::OnTriggerExit(SceneObject* other) {
    if (other && other->name() == "CowBoy") isCollision = false;
}

void Level029Collider::describe(TypeBuilder<Level029Collider>& t) {
    t.state("isCollision", &Level029Collider::isCollision);
    t.message("OnTriggerEnter", &Level029Collider::OnTriggerEnter)
        .message("OnTriggerExit", &Level029Collider::OnTriggerExit);
}

KH_COMPONENT(Level029Collider)

}  // namespace kh
