#pragma once
// A collectable item: a touch puts it into the inventory bar; dragged out of the bar and
// released over an object it is delivered there as "OnInventoryClick". Messages to the item's
// own object: "OnInventoryPickUp" when it has entered the bar, "OnInventoryRemove" when it has
// left it. Every item has a BoxCollider and usually a Sprite.
#include "engine/core/core.h"

namespace kh {

class Inventory;
class Sprite;

class Entity : public Component {
public:
    bool clickToPickUp = true;            // a touch on the item puts it into the bar
    bool soundOnAction = true;            // a sound when it is released over an object
    bool originalSizeInInventory = false; // keep scale 1 in the bar instead of fitting the slot
    bool useCustomSound = false;          // that sound is the item's own, not the slot's
    bool scaleOnTouchDown = false;        // shown at its scene size while dragged out of the bar
    bool isDragged = false;               // sends "OnInventoryDrag" while dragged out of the bar
    Vec2 dragOffset;                      // world offset from the item where drops are looked for
    bool isDragPosItem = false;           // dragOffset is set (worked out when the item is made)

    /// Puts the item into the first free slot; false when it is in the bar already or the bar
    /// is full (a hidden item then stays hidden).
    bool PickUp();
    void pickUp() { PickUp(); }
    /// Takes the item out of the bar (deactivated, touchable, dynamic, drawing order 0) and
    /// sends "OnInventoryRemove"; false when it is not in the bar.
    bool removeFromInventory();
    void remove() { removeFromInventory(); }
    /// Sets the local position; an item in the bar leaves it first (without "OnInventoryRemove").
    void putTooPosition(Vec3 vec);
    void clickToPickUpTurnOn() { clickToPickUp = true; }
    void clickToPickUpTurnOff() { clickToPickUp = false; }
    /// Not in the bar, and the bar has a free slot.
    bool isPossiblePickUp();
    bool IsInInventory() const { return isInInventory; }
    /// The scene's bar (the Inventory of the object "Inventory"); nullptr when there is none.
    Inventory* inventory();
    /// false shrinks the collider to nothing (no touch or ray test finds the item); true gives
    /// it back its size.
    void setTouchable(bool on);

    /// Told by the slot that let the item go: it is no longer in the bar.
    void leftInventory() { isInInventory = false; }

    void OnTouchUp(Vec2 screenPos);

    static void describe(TypeBuilder<Entity>& t);

protected:
    void onCreate() override;

private:
    void leaveInventory();

    CompRef<Inventory> inv;
    bool isInInventory = false;
    Vec2 size;  // the collider's size while the item is untouchable; (0, 0) until saved
};

}  // namespace kh
