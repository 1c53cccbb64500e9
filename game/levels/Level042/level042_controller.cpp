/*
 * Runs the padlocks and the crow as separate chains of delayed calls. openLock stores the padlock
 * in currentLock and schedules lockToBottom for "padlock1" or open for the others; both drop the
 * lock and turn on dragging for what it held. lockToCrow leads through hideCrow to
 * enableKey2Collider, which makes the fallen key touchable. openDoor stands apart from both:
 * Level042Board calls it when "board5" is let go off the pole.
 */
#include "game/levels/Level042/level042_controller.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/box_collider.h"
#include "engine/render/sprite.h"
#include "engine/tween/tweens.h"
#include "game/interaction/drag_listener.h"
#include "game/inventory/entity.h"
#include "game/levels/level_kit.h"

namespace kh {

namespace {
constexpr float kLockDropDelay = 0.7f;
constexpr float kGroundY = -1;        // where a dropped padlock lands
constexpr float kKeyGroundY = -1.1f;  // where the crow's key lands
}  // namespace

// An empty reference ends the call without a message from here; a target without a DragListener is
// logged.
void Level042Controller::turnOnDrag(ObjectRef& ref) {
    SceneObject* target = ref.get();
    if (!target) return;
    if (auto* drag = target->get<DragListener>())
        drag->isTouch = true;
    else
        logError("Level042Controller: no DragListener on " + target->path());
}

void Level042Controller::openLock(SceneObject* padlock) {
    if (!padlock) {
        logError("Level042Controller: openLock without a padlock");
        return;
    }
    SceneObject* click = toolboxAudio.get();
    if (!click) return;
    playSoundOf(click);
    // The methods run by invoke take no argument, so the padlock is handed to them through this
    // member, which must keep its value for the 0.7 s until they read it.
    currentLock = padlock;
    // Only "padlock1" uses up the active item here. It also needs a step of its own, because
    // lockToBottom makes a call on the lock's Entity that open does not make for the other locks.
    if (padlock->name() == "padlock1") {
        level::useUpActiveItem(game());
        invoke(&Level042Controller::lockToBottom, kLockDropDelay);
    } else {
        invoke(&Level042Controller::open, kLockDropDelay);
    }
}

void Level042Controller::dropCurrentLock(SceneObject& lock) {
    // The lock falls straight down in 1 s: from (2, 0.5, 0) it goes to (2, -1, 0).
    Vec3 p = lock.position();
    tweenPosition(lock, {p.x, kGroundY, p.z}, 1);
}

void Level042Controller::lockToBottom() {
    SceneObject* lock = currentLock.get();
    if (!lock) return;
    dropCurrentLock(*lock);
    // This and the dragging of stick1 are switched on as the 1 s fall begins, not when the lock
    // has landed.
    if (auto* item = lock->get<Entity>())
        item->clickToPickUpTurnOn();
    else
        logError("Level042Controller: no Entity on " + lock->path());
    turnOnDrag(stick1);
}

void Level042Controller::open() {
    SceneObject* lock = currentLock.get();
    if (!lock) return;
    dropCurrentLock(*lock);
    // The object's name picks what is freed, so renaming a padlock in the scene breaks the link.
    // "padlock3" frees two things, stick3 and the stone. A name not listed still falls but frees
    // nothing, and no message is logged.
    const std::string& name = lock->name();
    if (name == "padlock2") {
        turnOnDrag(stick2);
    } else if (name == "padlock3") {
        turnOnDrag(stick3);
        turnOnDrag(stone);
    } else if (name == "padlock4") {
        turnOnDrag(stick4);
    } else if (name == "padlock5") {
        turnOnDrag(stick5);
    }
}

void Level042Controller::lockToCrow() {
    SceneObject* bird = crow.get();
    if (!bird) return;
    // The item is used up only after the crow has been found, so a missing crow does not cost the
    // player the item.
    level::useUpActiveItem(game());
    playSoundOf(bird);
    // The picture changes at once, while the flight itself starts a second later in hideCrow.
    if (auto* sprite = bird->get<Sprite>())
        sprite->picture = sprCrowFly;
    else
        logError("Level042Controller: the crow has no Sprite");
    invoke(&Level042Controller::hideCrow, 1);
}

void Level042Controller::hideCrow() {
    SceneObject* bird = crow.get();
    SceneObject* key = keyOnCrow.get();
    // Both objects are checked before either moves, so the crow can't fly off and leave its key
    // hanging in the air.
    if (!bird || !key) return;
    Vec3 b = bird->position();
    // The crow heads for a fixed x of 3.5 and rises by 2 from where it sits: from (0.5, 1) it
    // flies to (3.5, 3). The key keeps its x and drops, while it turns to zero rotation and scales
    // to 0.6.
    tweenPosition(*bird, {3.5f, b.y + 2, b.z}, 2);
    Vec3 k = key->position();
    tweenPosition(*key, {k.x, kKeyGroundY, k.z}, 2);
    tweenRotation(*key, {0, 0, 0}, 2);
    tweenScale(*key, {0.6f, 0.6f, 1}, 2);
    // The wait matches the 2 s tweens, so the key's collider comes on when the key reaches the
    // ground and not during the fall.
    invoke(&Level042Controller::enableKey2Collider, 2);
}

void Level042Controller::enableKey2Collider() {
    SceneObject* key = keyOnCrow.get();
    if (!key) return;
    if (auto* box = key->get<BoxCollider>())
        box->setColliderEnabled(true);
    else
        logError("Level042Controller: the crow's key has no BoxCollider");
}

// Besides its own object it passes the doorlock, where Level041Controller passes nullptr in the
// same place.
void Level042Controller::openDoor() { level::openDoor(*this, doorlock.get(), &object()); }

void Level042Controller::describe(TypeBuilder<Level042Controller>& t) {
    t.field("toolboxAudio", &Level042Controller::toolboxAudio).required()
        .field("crow", &Level042Controller::crow).required()
        .field("keyOnCrow", &Level042Controller::keyOnCrow).required()
        .field("stick1", &Level042Controller::stick1).required()
        .field("stick2", &Level042Controller::stick2).required()
        .field("stick3", &Level042Controller::stick3).required()
        .field("stick4", &Level042Controller::stick4).required()
        .field("stick5", &Level042Controller::stick5).required()
        .field("stone", &Level042Controller::stone).required()
        .field("doorlock", &Level042Controller::doorlock).required()
        .field("sprCrowFly", &Level042Controller::sprCrowFly);
    t.method("openLock", &Level042Controller::openLock)
        .method("lockToCrow", &Level042Controller::lockToCrow)
        .method("openDoor", &Level042Controller::openDoor)
        .method("lockToBottom", &Level042Controller::lockToBottom)
        .method("open", &Level042Controller::open)
        .method("hideCrow", &Level042Controller::hideCrow)
        .method("enableKey2Collider", &Level042Controller::enableKey2Collider);
}

KH_COMPONENT(Level042Controller)

}  // namespace kh
