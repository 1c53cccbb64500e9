#include "game/inventory/inventory_listener.h"

#include "game/inventory/entity.h"
#include "game/inventory/item_sound.h"

namespace kh {

void InventoryListener::OnInventoryClick(Entity* item) {
    if (!isTouch || !item || item != requiredItem.get()) return;
    if (removeAfterUsage) item->remove();
    object().sendMessage("OnInventoryAction");
    executeEvents();
    if (playInventorySound) playItemSound(item->object(), object());
}

void InventoryListener::describe(TypeBuilder<InventoryListener>& t) {
    describeBase(t);
    t.field("isTouch", &InventoryListener::isTouch)
        .field("trigger", &InventoryListener::trigger)
        .field("requiredItem", &InventoryListener::requiredItem)
        .field("removeAfterUsage", &InventoryListener::removeAfterUsage)
        .field("playInventorySound", &InventoryListener::playInventorySound);
    t.message("OnInventoryClick", &InventoryListener::OnInventoryClick)
        .message("OnTouchClick", &InventoryListener::OnTouchClick)
        .message("OnTouchDown", &InventoryListener::OnTouchDown)
        .message("OnTouchUp", &TouchListener::OnTouchUp);
    t.method("touchableEnable", &TouchListener::touchableEnable)
        .method("touchableDisable", &TouchListener::touchableDisable);
}

KH_COMPONENT(InventoryListener)

}  // namespace kh
