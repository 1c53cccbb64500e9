/*
 * Registers the component, whose one message handler is inline in the header.
 */
#include "game/inventory/on_inventory_pick_up_listener.h"

namespace kh {

KH_COMPONENT(OnInventoryPickUpListener)

}  // namespace kh
