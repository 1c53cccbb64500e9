/*
 * Takes the active item out of the bar when its object gets OnInventoryClick; the item passed in
 * is ignored, and a null result logs "nothing".
 */
#include "tests/door/use_up_item.h"

#include "game/inventory/entity.h"
#include "game/inventory/inventory.h"

namespace kh {

void UseUpItem::OnInventoryClick(Entity*) {
    auto* bar = game().find("Inventory")->get<Inventory>();
    SceneObject* used = bar->removeActiveEntity();
    logLine(object().name() + " used up " + (used ? used->name() : "nothing"));
}

void UseUpItem::describe(TypeBuilder<UseUpItem>& t) { t.message("OnInventoryClick", &UseUpItem::OnInventoryClick); }

KH_COMPONENT(UseUpItem)

}  // namespace kh
