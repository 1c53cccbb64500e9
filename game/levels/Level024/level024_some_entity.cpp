/*
 * Counts the carriage parts as they are touched and keeps one slot of the bar for each kind. A
 * touch clears the slot holding that kind, raises the count in Level024Controller and then picks
 * the part up; the labels are rewritten from those counts half a second later. The controller
 * comes back here through removeEntity when a part has been fitted. Kinds are told apart by object
 * names alone, so renaming an object in the scene can change how it is counted.
 */
#include "game/levels/Level024/level024_some_entity.h"

#include <cmath>

#include "engine/physics/box_collider.h"
#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "game/inventory/entity.h"
#include "game/inventory/inventory.h"
#include "game/inventory/inventory_slot.h"
#include "game/levels/Level024/level024_controller.h"
#include "game/levels/level_kit.h"

namespace kh {

// The word may stand anywhere in the name, in this exact case: "koleso_2" gives "koleso". If a
// name held two of the words, the one earlier in this list would win.
std::string level024PartKind(const std::string& name) {
    for (const char* kind : {"koleso", "door", "kareta"})
        if (name.find(kind) != std::string::npos) return kind;
    return {};
}

namespace {
Label* countLabel(InventorySlot& slot) {
    SceneObject* child = level::childOf(&slot.object(), "lbl_count");
    Label* label = child ? child->get<Label>() : nullptr;
    if (!label) logError("Level024SomeEntity: " + slot.object().path() + " has no count label \"lbl_count\"");
    return label;
}
}  // namespace

void Level024SomeEntity::onStart() {
    controller = game().findComponent<Level024Controller>(true);
    if (!controller) logError("Level024SomeEntity: the scene has no Level024Controller");
}

void Level024SomeEntity::OnTouchDown(Vec2) {
    // The box goes off first, so the same part can't be touched and counted twice.
    if (auto* box = object().get<BoxCollider>()) box->setColliderEnabled(false);
    const std::string kind = level024PartKind(object().name());
    Inventory* bar = level::inventory(game());
    if (bar) {
        for (InventorySlot* slot : bar->getEntity()) {
            Entity* item = slot->get();
            if (!item) continue;
            const std::string& name = item->object().name();
            logLine("slotSize " + name);
            // The old part of this kind must leave before PickUp below brings in the new one. The
            // test for an empty kind matters: two unrelated names both give an empty kind and
            // would otherwise count as equal.
            if (!kind.empty() && level024PartKind(name) == kind) slot->removeWithoutDeleteSprite();
        }
    }
    if (controller) {
        if (kind == "koleso")
            ++controller->wheelCount;
        else if (kind == "door")
            ++controller->doorCount;
        else if (kind == "kareta")
            ++controller->karetaCount;
    }
    // The counts are already raised here; the delay puts the label update after the PickUp below.
    invoke(&Level024SomeEntity::resetLabelCount, 0.5f);
    if (auto* item = object().get<Entity>())
        item->PickUp();
    else
        logError("Level024SomeEntity: " + object().path() + " has no Entity");
}

void Level024SomeEntity::resetLabelCount() {
    Inventory* bar = level::inventory(game());
    if (!bar || !controller) return;
    for (InventorySlot* slot : bar->getEntity()) {
        Label* label = countLabel(*slot);
        if (!label) continue;
        Entity* item = slot->get();
        if (!item) {
            // An empty slot must lose its old text, or a count would stay behind with no part
            // beside it.
            label->setText("");
            continue;
        }
        const std::string kind = level024PartKind(item->object().name());
        // The label shows the total found, not what the slot holds: after a third wheel the single
        // wheel in the bar reads "x3".
        if (kind == "door")
            label->setText("x" + std::to_string(controller->doorCount));
        else if (kind == "koleso")
            label->setText("x" + std::to_string(controller->wheelCount));
        else if (kind == "kareta")
            label->setText("x" + std::to_string(controller->karetaCount));
    }
}

void Level024SomeEntity::removeEntity(SceneObject* go) {
    Inventory* bar = level::inventory(game());
    if (!bar || !go) return;
    for (InventorySlot* slot : bar->getEntity()) {
        Entity* item = slot->get();
        // The item's name must contain the whole name of `go`: "koleso" finds "koleso_3", but not
        // the other way round. The loop runs on after a match, so every matching slot is emptied.
        if (!item || item->object().name().find(go->name()) == std::string::npos) continue;
        if (Label* label = countLabel(*slot)) label->setText("");
        slot->remove();
    }
}

void Level024SomeEntity::rotateGo() {
    auto* sprite = object().get<Sprite>();
    auto* box = object().get<BoxCollider>();
    if (!sprite || !box) {
        logError("Level024SomeEntity: " + object().path() + " needs a Sprite and a BoxCollider");
        return;
    }
    // The collider's world box height, its turn included.
    Vec3 s = object().lossyScale();
    float w = std::fabs(box->size.x * s.x), h = std::fabs(box->size.y * s.y);
    float a = degToRad(object().rotation().z);
    // Height of the upright box that encloses a turned one. With w 2 and h 1, no turn gives 1, a
    // quarter turn gives 2, and 30 degrees gives 2 * 0.5 + 1 * 0.87, about 1.87. The fabs calls
    // keep mirrored scales and negative turns from shrinking the sum.
    float colliderHeight = w * std::fabs(std::sin(a)) + h * std::fabs(std::cos(a));
    if (sprite->bounds().w > colliderHeight) object().setRotation({0, 0, 0});
}

void Level024SomeEntity::describe(TypeBuilder<Level024SomeEntity>& t) {
    t.method("resetLabelCount", &Level024SomeEntity::resetLabelCount)
        .method("removeEntity", &Level024SomeEntity::removeEntity)
        .method("rotateGo", &Level024SomeEntity::rotateGo);
    t.message("OnTouchDown", &Level024SomeEntity::OnTouchDown);
}

KH_COMPONENT(Level024SomeEntity)

}  // namespace kh
