#pragma once
// The inventory bar on the object "Inventory": its child slots in hierarchy order are the
// filling order. Also writes the level's door number into the label "door_number".
#include <vector>

#include "engine/core/core.h"

namespace kh {

class Entity;
class InventorySlot;

class Inventory : public Component {
public:
    /// Puts the item into the first empty slot and plays the bar's sound; false, with nothing
    /// changed, when every slot is full.
    bool push(Entity* entity);
    /// There is an empty slot.
    bool isPossiblePickUp() const { return getEmptySlot() != nullptr; }
    InventorySlot* getEmptySlot() const;
    /// The slot the player's finger is on; nullptr when none.
    InventorySlot* getActiveSlot() const;
    /// The object of the active slot's item; nullptr when none.
    SceneObject* getActiveEntity() const;
    /// Removes the item of the active slot (the one just released) and returns its object;
    /// nullptr, with nothing removed, when no slot is active.
    SceneObject* removeActiveEntity();
    /// The slot holding `entity`; nullptr when it is not in the bar.
    InventorySlot* slotOf(const Entity* entity) const;
    /// The slots in filling order.
    std::vector<InventorySlot*> getEntity() const;

    static void describe(TypeBuilder<Inventory>& t);

protected:
    void onCreate() override;

private:
    std::vector<CompRef<InventorySlot>> slots;
};

}  // namespace kh
