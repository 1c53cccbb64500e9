/*
 * Holds one item of the bar and runs its stay there. push() parents the item to the slot and flies
 * it in, the touch handlers drag it over the scene, and a release puts it back and offers it to
 * the object under the finger. Two remembered scales, one for the scene and one for the bar, let
 * the item switch size on the way. The active mark set at touch-down must last through the release
 * message, because receivers find the item through the bar's active slot.
 */
#include "game/inventory/inventory_slot.h"

#include <algorithm>

#include "engine/anim/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/input/screen_mapping.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "game/inventory/entity.h"
#include "game/shell/extra_manager.h"

namespace kh {

namespace {
constexpr const char* kPushClip = "pushToInventory";

// Layers are not inherited: an item's child pictures go with it onto the interface layer.
void setLayerBelow(SceneObject& root, int layer) {
    root.setLayer(layer);
    for (auto* child : root.children()) setLayerBelow(*child, layer);
}

// `from` is the item's place relative to the slot. x and y run from their key at 0.2 to 0 at 0.6,
// while z is at 0 by 0.3. The scale swells to 2, holds between 0.2 and 0.3, then settles at the
// bar scale at 0.7.
AnimationClip pushClip(Vec3 from, float invScale) {
    return AnimationClip::build(kPushClip)
        .curve("", AnimChannel::PositionX, {{0.2f, from.x, KeyEasing::EaseInOut}, {0.6f, 0}})
        .curve("", AnimChannel::PositionY, {{0.2f, from.y, KeyEasing::EaseInOut}, {0.6f, 0}})
        .curve("", AnimChannel::PositionZ, {{0, from.z, KeyEasing::EaseInOut}, {0.3f, 0}})
        .curve("", AnimChannel::ScaleX, {{0, 1}, {0.2f, 2}, {0.3f, 2}, {0.7f, invScale}})
        .curve("", AnimChannel::ScaleY, {{0, 1}, {0.2f, 2}, {0.3f, 2}, {0.7f, invScale}})
        .curve("", AnimChannel::ScaleZ, {{0, 1, KeyEasing::Constant}})
        .done();
}
}  // namespace

// Makes the longer drawn side equal to slotSize. A 2 x 1 picture measures 200 x 100, so a slot
// size of 80 gives 80 / 200 = 0.4.
float InventorySlot::inventoryScale(float slotSize, Vec2 drawnSize) {
    float w = drawnSize.x * 100, h = drawnSize.y * 100;
    float longer = std::max(w, h);
    if (!(longer > 0)) return 1;  // nothing drawn: leave the item as it is
    return w > h ? slotSize / w : slotSize / h;
}

void InventorySlot::push(Entity* item) {
    if (!item) return;
    SceneObject& o = item->object();
    o.setLocalScale({1, 1, 1});
    setLayerBelow(o, LAYER_GUI);
    o.setParent(&object(), true);
    entity = CompRef<Entity>(item);
    // Read after re-parenting, so it is the scale under this slot at which the item keeps its
    // scene size.
    entitySceneScale = o.localScale();

    float c = 1;
    // An item set to keep its size, or one without a Sprite, stays at 1.
    if (!item->originalSizeInInventory)
        if (auto* sprite = o.get<Sprite>()) c = inventoryScale(size, sprite->drawnSize());
    entityInvScale = {c, c, 1};

    auto* anim = o.get<Animation>();
    if (!anim) anim = o.add<Animation>();
    // Built anew for each push, since the start differs: an item at (5, 2) flying to an unscaled,
    // unrotated slot at (3, -4) starts from (2, 6).
    anim->addClip(pushClip(o.localPosition(), c));
    anim->play(kPushClip);
}

Entity* InventorySlot::get() const { return entity.get(); }

Entity* InventorySlot::remove() {
    Entity* item = entity.get();
    // Emptied first, so the slot already counts as free while the item is being restored.
    entity = CompRef<Entity>();
    if (!item) return nullptr;
    SceneObject& o = item->object();
    // A fly-in still under way would go on moving the item after it has left the slot.
    if (auto* anim = o.get<Animation>(); anim && anim->isPlaying(kPushClip)) anim->stop();
    setLayerBelow(o, LAYER_DEFAULT);
    // Set while the slot is still the parent, because this scale was measured under it;
    // unparenting with the world placement kept then carries the size into the scene.
    o.setLocalScale(entitySceneScale);
    o.setParent(nullptr, true);
    item->leftInventory();
    // Undoes the shrinking of the collider done by Entity::PickUp().
    item->setTouchable(true);
    o.setActive(false);
    return item;
}

// Frees the slot at once but leaves the item visible and still parented to it; the delayed call
// hides it later. Unlike remove(), it restores neither scale, layer nor collider.
Entity* InventorySlot::removeWithoutDeleteSprite() {
    Entity* item = entity.get();
    entity = CompRef<Entity>();
    if (!item) return nullptr;
    releasedObjects.emplace_back(&item->object());
    item->leftInventory();
    invoke("disableEntity", 0.6f);
    return item;
}

void InventorySlot::disableEntity() {
    for (auto& ref : releasedObjects)
        if (SceneObject* o = ref.get()) o->setActive(false);
}

Vec3 InventorySlot::pointerWorld(Vec2 screenPos) const {
    // The mouse is the pointer on the desktop; on a phone the finger's own position is.
    Vec2 p = screenPos;
    if (ExtraManager::isDesktop)
        if (auto* input = game().subsystem<Input>()) p = input->mousePosition();
    // The slot's item is on the interface layer, so the camera of that layer gives the matching
    // world point; the general mapping is the fallback.
    if (Camera* camera = Camera::forLayer(game(), LAYER_GUI)) return camera->screenToWorld(p);
    return screenMappingOf(game()).screenToWorld(p);
}

void InventorySlot::playSlotSound() {
    if (auto* source = object().get<AudioSource>()) source->play();
}

void InventorySlot::OnTouchDown(Vec2 screenPos) {
    Entity* item = entity.get();
    if (!item) return;
    // Reached only with an item in the slot, so touching an empty slot does not make it active.
    isActive = true;
    playSoundOf(&object());
    SceneObject& o = item->object();
    // A drag that starts during the fly-in starts from the finished bar placement.
    if (auto* anim = o.get<Animation>(); anim && anim->isPlaying(kPushClip)) {
        anim->stop();
        o.setLocalPosition({0, 0, 0});
        o.setLocalScale(entityInvScale);
    }
    // Keeps the grip where the finger landed: slot at x 3 and finger at 3.2 give -0.2, so a finger
    // at 5 puts the item at 4.8.
    touchDragStartPos = object().position() - pointerWorld(screenPos);
    if (item->scaleOnTouchDown) o.setLocalScale(entitySceneScale);
}

void InventorySlot::OnTouchDrag(Vec2 screenPos) {
    Entity* item = entity.get();
    if (!item) return;
    SceneObject& o = item->object();
    o.setPosition(pointerWorld(screenPos) + touchDragStartPos);
    if (!item->isDragged) return;
    auto* extra = ExtraManager::Instance();
    SceneObject* under = nullptr;
    if (item->isDragPosItem) {
        // With a drag offset the probe is a world point beside the item: at (4, 1) with offset (0,
        // -0.5) it looks at (4, 0.5). Without one it is the finger's screen position.
        Vec3 p = o.position();
        under = extra->hitThroughObject(Vec2{p.x + item->dragOffset.x, p.y + item->dragOffset.y}, &o, false);
    } else {
        under = extra->hitThroughObject(screenPos, &o);
    }
    if (under) under->sendMessage("OnInventoryDrag", static_cast<Component*>(item));
}

void InventorySlot::OnTouchUp(Vec2 screenPos) {
    Entity* item = entity.get();
    if (!item) return;
    SceneObject& o = item->object();
    if (item->scaleOnTouchDown) o.setLocalScale(entityInvScale);
    SceneObject* target = ExtraManager::Instance()->hit(screenPos);
    // Done before the message: an item the receiver ignores is already back in place, and one it
    // moves elsewhere is not pulled back afterwards.
    o.setLocalPosition({0, 0, 0});
    if (target) {
        if (item->soundOnAction) {
            // An item set to use its own sound but lacking an AudioSource falls back to the slot's
            // sound.
            auto* own = item->useCustomSound ? o.get<AudioSource>() : nullptr;
            if (own)
                own->play();
            else
                playSlotSound();
        }
        // The slot stays active while the receiver handles the item (removeActiveEntity).
        target->sendMessage("OnInventoryClick", static_cast<Component*>(item));
    }
    isActive = false;
}

void InventorySlot::OnTouchClick(Vec2) {
    if (Entity* item = entity.get()) logLine("Inventory: click on slot - " + item->object().name());
}

void InventorySlot::describe(TypeBuilder<InventorySlot>& t) {
    t.field("size", &InventorySlot::size);
    t.method("remove", &InventorySlot::remove)
        .method("removeWithoutDeleteSprite", &InventorySlot::removeWithoutDeleteSprite)
        .method("disableEntity", &InventorySlot::disableEntity);
    // Drag and release keep coming to the slot the touch began on, which lets the item be carried
    // anywhere on the screen.
    t.message("OnTouchDown", &InventorySlot::OnTouchDown)
        .message("OnTouchDrag", &InventorySlot::OnTouchDrag)
        .message("OnTouchUp", &InventorySlot::OnTouchUp)
        .message("OnTouchClick", &InventorySlot::OnTouchClick);
}

KH_COMPONENT(InventorySlot)

}  // namespace kh
