#pragma once
// Waits for one item from the bar: when the player releases `requiredItem` on this object it
// sends "OnInventoryAction" to its object and runs its events. Touching the object itself does
// not run them (except with trigger OnTouchUp, as any TouchListener).
#include "game/interaction/touch_listener.h"

namespace kh {

class Entity;

class InventoryListener : public TouchListener {
public:
    CompRef<Entity> requiredItem;
    bool removeAfterUsage = false;    // the item is used up (taken out of the bar)
    bool playInventorySound = false;  // the item's own sound

    void OnInventoryClick(Entity* item);
    void OnTouchClick(Vec2) {}
    void OnTouchDown(Vec2) {}

    static void describe(TypeBuilder<InventoryListener>& t);
};

}  // namespace kh
