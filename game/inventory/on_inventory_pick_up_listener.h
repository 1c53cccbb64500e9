#pragma once
// On an item: runs its events when that item has entered the bar ("OnInventoryPickUp").
#include "game/interaction/event_listener.h"

namespace kh {

class OnInventoryPickUpListener : public EventListener {
public:
    void OnInventoryPickUp() { executeEvents(); }

    static void describe(TypeBuilder<OnInventoryPickUpListener>& t) {
        t.inherit<EventListener>();
        t.message("OnInventoryPickUp", &OnInventoryPickUpListener::OnInventoryPickUp);
    }
};

}  // namespace kh
