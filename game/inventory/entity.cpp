/*
 * Moves an item between the scene and the inventory bar and keeps its flag, collider, drawing
 * order and rigidbody in step. PickUp() commits these changes only once the bar has accepted the
 * item. leaveInventory() is the shared way out behind removeFromInventory() and putTooPosition(),
 * and only the first of those announces the departure.
 */
#include "game/inventory/entity.h"

#include <cmath>

#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/sprite.h"
#include "game/inventory/inventory.h"
#include "game/inventory/inventory_slot.h"

namespace kh {

// An offset of (0, 0) counts as unset; (0, 0.5) has length 0.5 and turns the offset probe on.
void Entity::onCreate() { isDragPosItem = std::hypot(dragOffset.x, dragOffset.y) >= 0.00001f; }

Inventory* Entity::inventory() {
    // The search is repeated while the handle is empty, so an item created before the bar still
    // finds it later.
    if (!inv)
        if (SceneObject* bar = game().findIncludingInactive("Inventory")) inv = CompRef<Inventory>(bar->get<Inventory>());
    return inv.get();
}

bool Entity::isPossiblePickUp() {
    Inventory* bar = inventory();
    return !isInInventory && bar && bar->isPossiblePickUp();
}

bool Entity::PickUp() {
    if (isInInventory) return false;
    Inventory* bar = inventory();
    // Items are collected from hidden places too (a drawer): show it while it flies in.
    bool wasActive = object().activeSelf();
    object().setActive(true);
    if (!bar || !bar->push(this)) {
        object().setActive(wasActive);
        return false;
    }
    isInInventory = true;
    // With its collider shrunk the item does not come between the finger and the slot, which
    // handles the touches in the bar.
    setTouchable(false);
    // An order already above 0 is kept.
    if (auto* sprite = object().get<Sprite>(); sprite && sprite->sortingOrder <= 0) sprite->sortingOrder = 1;
    // A kinematic body ignores gravity and forces, which would otherwise pull the item out of its
    // slot.
    if (auto* body = object().get<Rigidbody>()) body->makeKinematic();
    object().sendMessage("OnInventoryPickUp");
    return true;
}

void Entity::leaveInventory() {
    // The slot gives back the collider, layer, scale and top-level place; the drawing order and
    // the body, which PickUp() changed itself, are reset below.
    if (Inventory* bar = inventory())
        if (InventorySlot* slot = bar->slotOf(this)) slot->remove();
    isInInventory = false;
    if (auto* sprite = object().get<Sprite>()) sprite->sortingOrder = 0;
    if (auto* body = object().get<Rigidbody>()) body->makeDynamic();
}

bool Entity::removeFromInventory() {
    if (!isInInventory) return false;
    leaveInventory();
    object().sendMessage("OnInventoryRemove");
    return true;
}

void Entity::putTooPosition(Vec3 vec) {
    // Out of the bar first, so that `vec` is a place in the scene, not in the slot.
    if (isInInventory) leaveInventory();
    object().setLocalPosition(vec);
}

void Entity::setTouchable(bool on) {
    auto* box = object().get<BoxCollider>();
    if (!box) return;
    if (!on) {
        // Saved only while no size is held: a second call with false would otherwise overwrite a
        // saved 2 x 1 with the shrunken 0 x 0.
        if (size.x == 0 && size.y == 0) size = box->size;
        box->setSize({0, 0});
    } else if (size.x != 0 || size.y != 0) {
        box->setSize(size);
    }
}

void Entity::OnTouchUp(Vec2) {
    // OnTouchUp goes to the object the touch began on, so the item is taken even if the finger has
    // slid off it.
    if (clickToPickUp) PickUp();
}

void Entity::describe(TypeBuilder<Entity>& t) {
    t.field("clickToPickUp", &Entity::clickToPickUp)
        .field("soundOnAction", &Entity::soundOnAction)
        .field("originalSizeInInventory", &Entity::originalSizeInInventory)
        .field("useCustomSound", &Entity::useCustomSound)
        .field("scaleOnTouchDown", &Entity::scaleOnTouchDown)
        .field("isDragged", &Entity::isDragged)
        .field("dragOffset", &Entity::dragOffset);
    t.method("PickUp", &Entity::PickUp)
        .method("pickUp", &Entity::pickUp)
        .method("removeFromInventory", &Entity::removeFromInventory)
        .method("remove", &Entity::remove)
        .method("putTooPosition", &Entity::putTooPosition)
        .method("clickToPickUpTurnOn", &Entity::clickToPickUpTurnOn)
        .method("clickToPickUpTurnOff", &Entity::clickToPickUpTurnOff)
        .method("setTouchable", &Entity::setTouchable);
    t.message("OnTouchUp", &Entity::OnTouchUp);
}

KH_COMPONENT(Entity)

}  // namespace kh
