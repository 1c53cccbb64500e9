/*
 * Answers an item released on its object. If it is the required one and touches are enabled, the
 * item is taken from the bar when so set, the object is told, the event list runs and the item's
 * sound may play.
 */
#include "game/inventory/inventory_listener.h"

#include "game/inventory/entity.h"
#include "game/inventory/item_sound.h"

namespace kh {

void InventoryListener::OnInventoryClick(Entity* item) {
    if (!isTouch || !item || item != requiredItem.get()) return;
    // The slot is empty before the events run, so an event that asks the bar for its active item,
    // such as EntityPutInPosition, finds it only with removeAfterUsage off.
    if (removeAfterUsage) item->remove();
    object().sendMessage("OnInventoryAction");
    executeEvents();
    if (playInventorySound) playItemSound(item->object(), object());
}

void InventoryListener::describe(TypeBuilder<InventoryListener>& t) {
    // Its own OnTouchClick / OnTouchDown (which do nothing) replace the base's of those names.
    t.inherit<TouchListener>();
    t.field("requiredItem", &InventoryListener::requiredItem)
        .field("removeAfterUsage", &InventoryListener::removeAfterUsage)
        .field("playInventorySound", &InventoryListener::playInventorySound);
    t.message("OnInventoryClick", &InventoryListener::OnInventoryClick)
        .message("OnTouchClick", &InventoryListener::OnTouchClick)
        .message("OnTouchDown", &InventoryListener::OnTouchDown);
}

KH_COMPONENT(InventoryListener)

}  // namespace kh
