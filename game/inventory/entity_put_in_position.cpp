/*
 * Drops the item being released from the inventory bar into the scene: finds the bar, takes the
 * active slot's item out through its Entity, then places and shows it. It has an effect only while
 * a slot is active, as during that slot's OnInventoryClick message.
 */
#include "game/inventory/entity_put_in_position.h"

#include "game/inventory/entity.h"
#include "game/inventory/inventory.h"

namespace kh {

void EntityPutInPosition::execute() { removeFromInventoryInPossition(); }

void EntityPutInPosition::removeFromInventoryInPossition() {
    SceneObject* bar = game().findIncludingInactive("Inventory");
    Inventory* inventory = bar ? bar->get<Inventory>() : nullptr;
    if (!inventory) return;
    entity = ObjectRef(inventory->getActiveEntity());
    SceneObject* item = entity.get();
    if (!item) return;
    if (auto* e = item->get<Entity>()) {
        e->removeFromInventory();
        // Must follow the removal, which leaves the item without a parent, so the local position
        // is a scene position.
        e->putTooPosition(position);
    }
    // Leaving the slot deactivated the item.
    item->setActive(true);
}

void EntityPutInPosition::describe(TypeBuilder<EntityPutInPosition>& t) {
    t.field("position", &EntityPutInPosition::position);
    t.method("execute", &EntityPutInPosition::execute)
        .method("removeFromInventoryInPossition", &EntityPutInPosition::removeFromInventoryInPossition);
}

KH_COMPONENT(EntityPutInPosition)

}  // namespace kh
