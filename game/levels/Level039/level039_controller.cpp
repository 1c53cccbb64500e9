/*
 * Leads the level from gathering rod parts to opening the door, through methods that each take one
 * step. Found parts are collected in fishingRodCompenents, and each addition schedules
 * checkFishingRodComponents, which brings out the rod once the count fits. That check also unlocks
 * the next stage, the stone and the hook; the hook and the worm then have to go on in that order.
 * The key follows once it has been made available, and it clears the rod away before openDoor
 * finishes the level.
 */
#include "game/levels/Level039/level039_controller.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite.h"
#include "engine/tween/tweens.h"
#include "game/interaction/drag_listener.h"
#include "game/inventory/entity.h"
#include "game/inventory/inventory.h"
#include "game/inventory/inventory_slot.h"
#include "game/levels/Level039/level039_stone.h"
#include "game/levels/level_kit.h"

namespace kh {

namespace {
constexpr int kRodParts = 3;
const Color kFadedOut{1, 1, 1, 0};

// A null object gives nullptr without a message, while an object lacking an Entity is logged;
// callers only have to test the result.
Entity* itemOf(SceneObject* object) {
    if (!object) return nullptr;
    auto* item = object->get<Entity>();
    if (!item) logError("Level039Controller: no Entity on " + object->path());
    return item;
}
}  // namespace

void Level039Controller::clickToKey() {
    auto* item = itemOf(key.get());
    // The key is visible in the fish's mouth before it may be taken. Level039FishingRod::OnTouchUp
    // turns picking up on when a fish hangs on the rod, and until then a tap ends here.
    if (!item || !item->clickToPickUp) return;
    SceneObject* lock = doorlock.get();
    if (!lock) return;
    const Vec3 p = lock->position();
    lock->setPosition({p.x, p.y, -0.1f});
    // Each picture has a colour of its own, so each is faded separately; references that are not
    // set are skipped.
    for (ObjectRef* part : {&fishingRod, &huckOnRod, &wormOnRod, &ropeOnRod, &floatOnRod, &fishOnRod})
        if (SceneObject* o = part->get()) tweenColor(*o, kFadedOut, 1.5f);
    // The rod stays active while it fades, so its collider is switched off to keep it from being
    // touched in the meantime.
    if (SceneObject* rod = fishingRod.get())
        if (auto* collider = rod->get<Collider>()) collider->setColliderEnabled(false);
}

void Level039Controller::moveRock() {
    SceneObject* boulder = rock.get();
    if (!boulder) return;
    const Vec3 p = boulder->position();
    tweenPosition(*boulder, {p.x + 0.3f, p.y - 0.3f, p.z}, 0.5f);
    tweenRotation(*boulder, {0, 0, 50}, 0.5f);
    playSoundOf(boulder);
    // The goal is relative to the current position, so a second tap would push the boulder another
    // 0.3 to the side; without its collider it rolls only once.
    if (auto* collider = boulder->get<Collider>()) collider->setColliderEnabled(false);
}

void Level039Controller::enableSprite(SceneObject* target) {
    if (!target) {
        logError("Level039Controller: enableSprite without an object");
        return;
    }
    if (auto* sprite = target->get<Sprite>())
        sprite->show();
    else
        logError("Level039Controller: no Sprite on " + target->path());
}

void Level039Controller::sickleToReed() {
    // The sound and the vanishing reeds come at once, the stick half a second later.
    // stickToInventory looks up the stick again for itself, so it doesn't depend on the checks
    // below.
    invoke(&Level039Controller::stickToInventory, 0.5f);
    SceneObject* stick = stikeToInventory.get();
    SceneObject* reeds = reed.get();
    if (!stick || !reeds) return;
    playSoundOf(stick);
    reeds->setActive(false);
}

void Level039Controller::stickToInventory() {
    SceneObject* stick = stikeToInventory.get();
    if (!stick) return;
    enableSprite(stick);
    cancelInvoke();
    auto* item = itemOf(stick);
    if (!item) return;
    // The stick is made available first and then picked up by code, so the player doesn't have to
    // tap it.
    item->clickToPickUpTurnOn();
    item->PickUp();
    fishingRodCompenents.emplace_back(stick);
    invoke(&Level039Controller::checkFishingRodComponents, 1);
}

// Adds to the same list as stickToInventory. Nothing filters duplicates, so a part must be passed
// only once: the same one given twice counts as two.
void Level039Controller::putToInventory(SceneObject* part) {
    if (!part) {
        logError("Level039Controller: putToInventory without a part");
        return;
    }
    fishingRodCompenents.emplace_back(part);
    invoke(&Level039Controller::checkFishingRodComponents, 1);
}

void Level039Controller::checkFishingRodComponents() {
    // Two parts found within a second leave two checks waiting. The first to run already sees both
    // parts, so the other is dropped.
    cancelInvoke();
    // With one or two parts the check ends here, and the next part found schedules another.
    if (fishingRodCompenents.size() != kRodParts) return;
    SceneObject* rod = fishingRod.get();
    SceneObject* heavy = stone.get();
    if (!rod || !heavy) return;
    rod->setActive(true);
    // Dragging the stone and its sound are turned on together, so the worm beneath it comes within
    // reach only once there is a rod to use it on.
    if (auto* drag = heavy->get<DragListener>())
        drag->isTouch = true;
    else
        logError("Level039Controller: no DragListener on " + heavy->path());
    if (auto* sound = heavy->get<Level039Stone>())
        sound->isEnabled = true;
    else
        logError("Level039Controller: no Level039Stone on " + heavy->path());
    // The hook becomes available only now, so it is not among the items cleared from the bar
    // below.
    if (auto* hook = itemOf(huck.get())) hook->clickToPickUpTurnOn();
    // The parts are the rod now: the bar is emptied.
    if (Inventory* bar = level::inventory(game()))
        for (InventorySlot* slot : bar->getEntity())
            if (!slot->isEmpty()) slot->remove();
}

void Level039Controller::huckToFishingRod() {
    if (SceneObject* hook = huckOnRod.get()) hook->setActive(true);
}

void Level039Controller::wormToHuck() {
    SceneObject* hook = huckOnRod.get();
    SceneObject* worm = wormOnRod.get();
    // A worm used before the hook is on the rod is refused here, ahead of useUpActiveItem, so it
    // stays in the bar for another try.
    if (!hook || !worm || !hook->activeSelf()) return;
    level::useUpActiveItem(game());
    worm->setActive(true);
}

void Level039Controller::openDoor() {
    // The padlock is handed over along with this object, whose sound is played.
    level::openDoor(*this, doorlock.get(), &object());
    if (SceneObject* rod = fishingRod.get()) rod->setActive(false);
}

void Level039Controller::describe(TypeBuilder<Level039Controller>& t) {
    t.field("rock", &Level039Controller::rock).required()
        .field("reed", &Level039Controller::reed).required()
        .field("fishingRod", &Level039Controller::fishingRod).required()
        .field("huck", &Level039Controller::huck).required()
        .field("huckOnRod", &Level039Controller::huckOnRod).required()
        .field("stone", &Level039Controller::stone).required()
        .field("wormOnRod", &Level039Controller::wormOnRod).required()
        .field("doorlock", &Level039Controller::doorlock).required()
        .field("stikeToInventory", &Level039Controller::stikeToInventory).required()
        .field("key", &Level039Controller::key).required()
        .field("floatOnRod", &Level039Controller::floatOnRod).required()
        .field("ropeOnRod", &Level039Controller::ropeOnRod).required()
        .field("fishOnRod", &Level039Controller::fishOnRod).required();
    // Bound to a method instead of a field: the number is taken from the list's size, so there is
    // no second counter to keep in step.
    t.state("partsCounted", &Level039Controller::partsCounted);
    t.method("clickToKey", &Level039Controller::clickToKey)
        .method("moveRock", &Level039Controller::moveRock)
        .method("enableSprite", &Level039Controller::enableSprite)
        .method("sickleToReed", &Level039Controller::sickleToReed)
        .method("stickToInventory", &Level039Controller::stickToInventory)
        .method("putToInventory", &Level039Controller::putToInventory)
        .method("checkFishingRodComponents", &Level039Controller::checkFishingRodComponents)
        .method("huckToFishingRod", &Level039Controller::huckToFishingRod)
        .method("wormToHuck", &Level039Controller::wormToHuck)
        .method("openDoor", &Level039Controller::openDoor);
}

KH_COMPONENT(Level039Controller)

}  // namespace kh
