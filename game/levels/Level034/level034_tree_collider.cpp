/*
 * Turns the entry of the blades' collider into the "rotate" trigger on the branch's Animator; the
 * name must match exactly, so other objects entering the area have no effect, nor does a missing
 * branch.
 */
#include "game/levels/Level034/level034_tree_collider.h"

#include "engine/anim/animator.h"

namespace kh {

void Level034TreeCollider::OnTriggerEnter(SceneObject* other) {
    if (!other || other->name() != "bladescollider") return;
    SceneObject* branch = treePart.get();
    if (!branch) return;
    if (auto* animator = branch->get<Animator>()) animator->setTrigger("rotate");
    else logLine("Level034TreeCollider: treePart has no Animator");
}

void Level034TreeCollider::describe(TypeBuilder<Level034TreeCollider>& t) {
    t.field("treePart", &Level034TreeCollider::treePart).required();
    t.message("OnTriggerEnter", &Level034TreeCollider::OnTriggerEnter);
}

KH_COMPONENT(Level034TreeCollider)

}  // namespace kh
