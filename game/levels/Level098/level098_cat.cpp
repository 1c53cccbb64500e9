/*
 * Settles a dragged cat on a rope or sends it home. Entering a rope's trigger stores that rope and
 * raises a flag, leaving lowers the flag, and the release acts on both. A hit hides the cat, shows
 * the "cat_on_rope" children and makes the coil collectable.
 */
#include "game/levels/Level098/level098_cat.h"

#include "game/inventory/entity.h"
#include "game/levels/level_kit.h"

namespace kh {

void Level098Cat::onStart() { startPos = object().position(); }

bool Level098Cat::isRope(const SceneObject* other) {
    return other && (other->name() == "ropeLeft" || other->name() == "rope_hank");
}

void Level098Cat::OnTriggerEnter(SceneObject* other) {
    if (!isRope(other)) return;
    isCollision = true;
    // Not cleared on exit: OnTouchUp() reads it only after the isCollision check.
    collisionObj = ObjectRef(other);
}

void Level098Cat::OnTriggerExit(SceneObject* other) {
    if (isRope(other)) isCollision = false;
}

void Level098Cat::OnTouchUp(Vec2) {
    if (!isCollision) {
        level::backHome(object(), startPos, 0.5f);
        return;
    }
    object().setActive(false);
    // The rope under the cat and rope_hank are both handled, so the coil gets its cat whichever
    // rope was hit. A missing child is skipped.
    if (SceneObject* onRope = level::childOf(collisionObj.get(), "cat_on_rope")) onRope->setActive(true);
    if (SceneObject* onHank = level::childOf(rope_hank.get(), "cat_on_rope")) onHank->setActive(true);
    if (auto* item = rope_hank->get<Entity>()) item->clickToPickUp = true;
}

void Level098Cat::describe(TypeBuilder<Level098Cat>& t) {
    t.field("rope_hank", &Level098Cat::rope_hank).required();
    t.message("OnTouchUp", &Level098Cat::OnTouchUp)
        .message("OnTriggerEnter", &Level098Cat::OnTriggerEnter)
        .message("OnTriggerExit", &Level098Cat::OnTriggerExit);
}

KH_COMPONENT(Level098Cat)

}  // namespace kh
