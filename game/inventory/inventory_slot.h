#pragma once
// One place of the inventory bar (a child of "Inventory" with a collider and a sound). It holds
// one item at a reduced size on the interface layer. The player drags the item out and releases
// it over an object, which gets "OnInventoryClick" with the item; the item then snaps back
// until a receiver takes it out of the bar.
#include <vector>

#include "engine/core/core.h"

namespace kh {

class Entity;

class InventorySlot : public Component {
public:
    static constexpr int LAYER_DEFAULT = 0;  // scene objects
    static constexpr int LAYER_GUI = 30;     // the interface camera's layer

    float size = 70;  // the edge, in pixels of 100 a world unit, that an item's longer side fits

    /// Takes the item in: onto the interface layer, under the slot, with the fly-in clip
    /// "pushToInventory" (up to double size, into the centre, down to the bar size in 0.7 s).
    void push(Entity* entity);
    Entity* get() const;
    bool isEmpty() const { return get() == nullptr; }
    /// The player's finger is on this slot's item.
    bool IsActive() const { return isActive; }
    /// Gives the item back to the scene: layer 0, its scene scale, at the top level where it
    /// stands, touchable and deactivated. The caller shows it again if it should appear.
    Entity* remove();
    /// Empties the slot but leaves the item's picture in it for a level's own animation; the
    /// picture is deactivated 0.6 s later.
    Entity* removeWithoutDeleteSprite();
    /// Deactivates every item let go with removeWithoutDeleteSprite.
    void disableEntity();

    /// The fit-to-slot scale of a picture of `w` x `h` world units.
    static float inventoryScale(float slotSize, Vec2 drawnSize);

    void OnTouchDown(Vec2 screenPos);
    void OnTouchDrag(Vec2 screenPos);
    void OnTouchUp(Vec2 screenPos);
    void OnTouchClick(Vec2 screenPos);

    static void describe(TypeBuilder<InventorySlot>& t);

private:
    Vec3 pointerWorld(Vec2 screenPos) const;
    void playSlotSound();

    CompRef<Entity> entity;
    bool isActive = false;
    Vec3 touchDragStartPos;
    Vec3 entitySceneScale;
    Vec3 entityInvScale;
    std::vector<ObjectRef> releasedObjects;
};

}  // namespace kh
