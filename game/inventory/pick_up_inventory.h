#pragma once
// On an object that gives an item when touched (a drawer, a bush): shows the item and puts it
// into the bar, hiding itself unless told not to. Nothing at all happens when the bar is full.
#include "game/interaction/touch_listener.h"

namespace kh {

class Entity;

class PickUpInventory : public Component {
public:
    CompRef<Entity> entity;
    Vec3 entityPosition;                                // (0, 0, 0): leave the item where it is
    bool hideAfterPickUp = true;
    TouchMethod touchMethod = TouchMethod::OnTouchClick; // OnTouchClick or OnTouchDown
    bool isLocked = false;

    /// Gives the item: nothing when locked or when it cannot be picked up.
    void pickUpEntity();
    void OnTouchClick(Vec2 screenPos);
    void OnTouchDown(Vec2 screenPos);

    static void describe(TypeBuilder<PickUpInventory>& t);
};

}  // namespace kh
