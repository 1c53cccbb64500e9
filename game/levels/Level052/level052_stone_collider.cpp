/*
 * Keeps the two flags of a disc's mark: touching the notch sets isCollised, while isNeedPos is set
 * from outside, by Level052Stones when the disc is let go.
 */
#include "game/levels/Level052/level052_stone_collider.h"

namespace kh {

namespace {
bool isNotch(const SceneObject* other) { return other && other->name() == "collider"; }
}  // namespace

void Level052StoneCollider::OnTriggerEnter(SceneObject* other) {
    if (isNotch(other)) isCollised = true;
}

void Level052StoneCollider::OnTriggerExit(SceneObject* other) {
    if (!isNotch(other)) return;
    // Both flags fall together, so a set disc that is turned away must be let go on its notch
    // again before it counts.
    isCollised = false;
    isNeedPos = false;
}

void Level052StoneCollider::describe(TypeBuilder<Level052StoneCollider>& t) {
    t.state("isCollised", &Level052StoneCollider::isCollised).state("isNeedPos", &Level052StoneCollider::isNeedPos);
    t.message("OnTriggerEnter", &Level052StoneCollider::OnTriggerEnter)
        .message("OnTriggerExit", &Level052StoneCollider::OnTriggerExit);
}

KH_COMPONENT(Level052StoneCollider)

}  // namespace kh
