/*
 * Puts touched items into the bar and merges the clamp pieces into one counted slot. The count
 * lives in Level084Controller, shared by the items, because each piece is an object with its own
 * copy of this component. After the fourth piece three delays of 0.5 s follow: resetLabelCount,
 * then removeEntity, then homutToInventory, so the clamp arrives 1.5 s after the touch.
 */
#include "game/levels/Level084/level084_some_entity.h"

#include <cmath>
#include <string>

#include "engine/physics/box_collider.h"
#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "game/inventory/entity.h"
#include "game/inventory/inventory.h"
#include "game/inventory/inventory_slot.h"
#include "game/levels/Level084/level084_controller.h"
#include "game/levels/level_kit.h"

namespace kh {

namespace {
// The word may stand anywhere in the name, but case counts: "kusok1" is a piece, "Kusok1" is not.
bool isPiece(const std::string& name) { return name.find("kusok") != std::string::npos; }

void setSlotLabel(InventorySlot& slot, const std::string& text) {
    SceneObject* label = level::childOf(&slot.object(), "lbl_count");
    auto* lbl = label ? label->get<Label>() : nullptr;
    if (lbl)
        lbl->setText(text);
    else
        logError("Level084SomeEntity: " + slot.object().path() + " has no label \"lbl_count\"");
}

/// The size of the axis-aligned box round a `w` x `h` rectangle turned by `degrees`.
Vec2 boundsOf(Vec2 size, float degrees) {
    float a = degrees * 3.14159265f / 180.0f;
    // Without fabs, a turn past 90 degrees would make the cosine negative and shrink the box. A 4
    // x 1 rectangle turned by 90 degrees gives 1 x 4.
    float c = std::fabs(std::cos(a)), s = std::fabs(std::sin(a));
    return {size.x * c + size.y * s, size.x * s + size.y * c};
}
}  // namespace

void Level084SomeEntity::onStart() {
    controller = game().findComponent<Level084Controller>(true);
    if (!controller) logError("Level084SomeEntity: the scene has no Level084Controller");
}

void Level084SomeEntity::OnTouchDown(Vec2) {
    Inventory* bar = level::inventory(game());
    auto* item = object().get<Entity>();
    if (!bar || !controller) return;
    // Checked before the bar or the count changes, so an object without an Entity leaves both as
    // they were.
    if (!item) {
        logError("Level084SomeEntity: " + object().path() + " has no Entity");
        return;
    }
    const bool piece = isPiece(object().name());
    for (InventorySlot* slot : bar->getEntity()) {
        Entity* held = slot->get();
        if (!held) continue;
        logLine("slotSize " + held->object().name());
        // Old pieces go before PickUp runs below; done afterwards, this loop could take out the
        // new piece as well.
        if (isPiece(held->object().name()) && piece) slot->removeWithoutDeleteSprite();
    }
    if (piece) controller->kusokCount += 1;
    invoke(&Level084SomeEntity::resetLabelCount, 0.5f);
    item->PickUp();
}

void Level084SomeEntity::resetLabelCount() {
    Inventory* bar = level::inventory(game());
    if (!bar || !controller) return;
    for (InventorySlot* slot : bar->getEntity()) {
        Entity* held = slot->get();
        // A slot holding some other item matches neither case and keeps its label.
        if (!held)
            setSlotLabel(*slot, "");
        else if (isPiece(held->object().name()))
            setSlotLabel(*slot, "x" + std::to_string(controller->kusokCount));
    }
    if (controller->kusokCount == 4) invoke(&Level084SomeEntity::removeEntity, 0.5f);
}

void Level084SomeEntity::removeEntity(SceneObject* only) {
    if (!only) {
        removeEveryEntity();
        return;
    }
    Inventory* bar = level::inventory(game());
    if (!bar) return;
    for (InventorySlot* slot : bar->getEntity()) {
        Entity* held = slot->get();
        // An object named "kusok" would clear the slots of "kusok1" and "kusok2". kusokCount stays
        // as it is, since it counts pieces taken, not pieces held.
        if (!held || held->object().name().find(only->name()) == std::string::npos) continue;
        setSlotLabel(*slot, "");
        slot->remove();
    }
}

void Level084SomeEntity::removeEveryEntity() {
    Inventory* bar = level::inventory(game());
    if (!bar || !controller) return;
    for (InventorySlot* slot : bar->getEntity()) {
        if (!slot->get()) continue;
        setSlotLabel(*slot, "");
        slot->remove();
    }
    // The clamp is made active half a second before homutToInventory picks it up.
    controller->homut->setActive(true);
    invoke(&Level084SomeEntity::homutToInventory, 0.5f);
}

void Level084SomeEntity::homutToInventory() {
    if (!controller) return;
    if (auto* clamp = controller->homut->get<Entity>())
        clamp->PickUp();
    else
        logError("Level084SomeEntity: homut has no Entity");
    // The leak's collider goes on only as the clamp reaches the bar, so the two become usable
    // together.
    if (auto* collider = controller->dirka->get<BoxCollider>()) collider->setColliderEnabled(true);
}

void Level084SomeEntity::rotateGo() {
    auto* sprite = object().get<Sprite>();
    auto* collider = object().get<BoxCollider>();
    if (!sprite || !collider) return;
    SceneObject& o = object();
    Vec3 scale = o.lossyScale();
    float angle = o.rotation().z;
    Vec2 drawn = sprite->drawnSize();
    float spriteWidth = boundsOf(drawn, angle).x;  // drawnSize is already scaled
    // The collider's size is local and needs the scale, unlike drawnSize. A 3 x 0.5 picture over a
    // 1 x 1 collider is straightened at 45 degrees (2.47 against 1.41) but left alone at 90 (0.5
    // against 1).
    float colliderHeight = boundsOf({collider->size.x * scale.x, collider->size.y * scale.y}, angle).y;
    if (spriteWidth > colliderHeight) o.setRotation({0, 0, 0});
}

void Level084SomeEntity::describe(TypeBuilder<Level084SomeEntity>& t) {
    t.method("removeEntity", &Level084SomeEntity::removeEntity)
        .method("rotateGo", &Level084SomeEntity::rotateGo)
        .method("resetLabelCount", &Level084SomeEntity::resetLabelCount)
        .method("homutToInventory", &Level084SomeEntity::homutToInventory);
    t.message("OnTouchDown", &Level084SomeEntity::OnTouchDown);
}

KH_COMPONENT(Level084SomeEntity)

}  // namespace kh
