/*
 * Turns a touch on the giving object into a pick-up of its item. Both touch messages arrive here
 * and touchMethod lets one of them through; a direct call of pickUpEntity skips that choice but
 * not the lock.
 */
#include "game/inventory/pick_up_inventory.h"

#include "game/inventory/entity.h"

namespace kh {

void PickUpInventory::OnTouchClick(Vec2) {
    if (touchMethod == TouchMethod::OnTouchClick) pickUpEntity();
}

void PickUpInventory::OnTouchDown(Vec2) {
    if (touchMethod == TouchMethod::OnTouchDown) pickUpEntity();
}

void PickUpInventory::pickUpEntity() {
    Entity* item = entity.get();
    if (isLocked || !item || !item->isPossiblePickUp()) return;
    // The position is local to the item's parent. One non-zero part is enough to move it: (0, 0.5,
    // 0) does, (0, 0, 0) does not.
    if (entityPosition.x != 0 || entityPosition.y != 0 || entityPosition.z != 0)
        item->object().setLocalPosition(entityPosition);
    if (hideAfterPickUp) object().setActive(false);
    item->object().setActive(true);
    item->PickUp();
}

void PickUpInventory::describe(TypeBuilder<PickUpInventory>& t) {
    t.field("entity", &PickUpInventory::entity)
        .field("entityPosition", &PickUpInventory::entityPosition)
        .field("hideAfterPickUp", &PickUpInventory::hideAfterPickUp)
        .field("touchMethod", &PickUpInventory::touchMethod)
        .field("isLocked", &PickUpInventory::isLocked);
    t.method("pickUpEntity", &PickUpInventory::pickUpEntity);
    t.message("OnTouchClick", &PickUpInventory::OnTouchClick).message("OnTouchDown", &PickUpInventory::OnTouchDown);
}

KH_COMPONENT(PickUpInventory)

}  // namespace kh
