/*
 * On release, looks up what lies beneath the object and sends two messages in a fixed order: first
 * to itself, then to the object found, if it still exists. When inactive or over nothing, it sends
 * neither.
 */
#include "game/interaction/interaction_item.h"

#include "game/shell/extra_manager.h"

namespace kh {

void InteractionItem::OnTouchUp(Vec2 screenPos) {
    if (!isActive) return;
    SceneObject* under = ExtraManager::Instance()->hitThroughObject(screenPos, &object());
    if (!under) return;
    ObjectRef found(under);  // the first message may change the scene
    object().sendMessage("OnTouchListener", &object());
    if (SceneObject* target = found.get()) target->sendMessage("OnItemTouch", &object());
}

void InteractionItem::describe(TypeBuilder<InteractionItem>& t) {
    t.field("isActive", &InteractionItem::isActive);
    t.message("OnTouchUp", &InteractionItem::OnTouchUp);
}

KH_COMPONENT(InteractionItem)

}  // namespace kh
