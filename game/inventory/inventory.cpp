/*
 * Keeps the bar's list of slots and answers questions about them by walking it in order. The list
 * is gathered once, at creation, from the child objects. Items are held by the slots, so the bar
 * stores no item state of its own: push() hands an item to the first empty slot, and
 * removeActiveEntity() has the active slot give its item up.
 */
#include "game/inventory/inventory.h"

#include "engine/audio/audio_source.h"
#include "engine/device/language.h"
#include "engine/render/label.h"
#include "game/inventory/entity.h"
#include "game/inventory/inventory_slot.h"
#include "game/shell/scenes_manager.h"
#include "game/ui/game_texts.h"

namespace kh {

namespace {
constexpr float kDoorNumberWidth = 0.9f;  // the room right of the last slot
}  // namespace

void Inventory::onCreate() {
    slots.clear();
    for (auto* slot : object().getAllInChildren<InventorySlot>(false)) slots.emplace_back(slot);
    // The door label is optional; without the object or its Label the bar works the same.
    if (SceneObject* number = game().findIncludingInactive("door_number"))
        if (auto* label = number->get<Label>())
            // The same words as the door title of the top bar ("DOOR 08").
            LocalizedText::fit(*label,
                               gameText::doorTitle(ScenesManager::getIdByLevelName(game().activeSceneName()),
                                                   systemLanguage()),
                               kDoorNumberWidth);
}

bool Inventory::push(Entity* entity) {
    InventorySlot* slot = getEmptySlot();
    // Tested before anything is touched, so a refusal changes nothing and plays no sound.
    if (!slot || !entity) return false;
    slot->push(entity);
    playSoundOf(&object());
    return true;
}

// Gaps are filled first: with slots 1 and 3 taken, the next item goes into slot 2.
InventorySlot* Inventory::getEmptySlot() const {
    for (auto& ref : slots)
        if (InventorySlot* slot = ref.get(); slot && slot->isEmpty()) return slot;
    return nullptr;
}

// A filled slot turns active at touch-down and inactive at the end of its touch-up, after the
// receiver has been told.
InventorySlot* Inventory::getActiveSlot() const {
    for (auto& ref : slots)
        if (InventorySlot* slot = ref.get(); slot && slot->IsActive()) return slot;
    return nullptr;
}

SceneObject* Inventory::getActiveEntity() const {
    InventorySlot* slot = getActiveSlot();
    // The active slot may already be empty, when a receiver has taken the item during the release.
    Entity* entity = slot ? slot->get() : nullptr;
    return entity ? &entity->object() : nullptr;
}

SceneObject* Inventory::removeActiveEntity() {
    InventorySlot* slot = getActiveSlot();
    if (!slot) return nullptr;
    // The item comes back deactivated and without a parent; a caller that wants it seen must
    // activate it.
    Entity* entity = slot->remove();
    return entity ? &entity->object() : nullptr;
}

InventorySlot* Inventory::slotOf(const Entity* entity) const {
    // An empty slot's get() is null too, so without this check a null item would match the first
    // empty slot.
    if (!entity) return nullptr;
    for (auto& ref : slots)
        if (InventorySlot* slot = ref.get(); slot && slot->get() == entity) return slot;
    return nullptr;
}

std::vector<InventorySlot*> Inventory::getEntity() const {
    std::vector<InventorySlot*> out;
    // Filled and empty slots are both listed; only handles that no longer resolve are left out.
    for (auto& ref : slots)
        if (InventorySlot* slot = ref.get()) out.push_back(slot);
    return out;
}

void Inventory::describe(TypeBuilder<Inventory>& t) {
    t.method("removeActiveEntity", &Inventory::removeActiveEntity);
}

KH_COMPONENT(Inventory)

}  // namespace kh
