/*
 * Holds the steps of the cove puzzle, which work by switching scene objects on, moving them and
 * enabling their pickup or collider. Some steps start others by timer: showBottleAnim sends off
 * the parrot and the cutlass, and swordToNet is followed by the chest's sound. The jar has a state
 * of its own: it springs back to the place stored at start until coinToBottle makes it
 * collectable. A component missing from an object is logged and that one action skipped, while the
 * rest of the step goes on.
 */
#include "game/levels/Level022/level022_controller.h"

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/box_collider.h"
#include "engine/render/sprite.h"
#include "engine/tween/tweens.h"
#include "game/interaction/drag_listener.h"
#include "game/inventory/entity.h"
#include "game/levels/level_kit.h"

namespace kh {

namespace {
// Logs what is missing and returns null, so every caller has to test the result.
template <class T>
T* part(SceneObject& object, const char* what) {
    T* found = object.get<T>();
    if (!found) logError(std::string("Level022Controller: no ") + what + " on " + object.path());
    return found;
}

void setBoxEnabled(SceneObject& object, bool on) {
    if (auto* box = part<BoxCollider>(object, "BoxCollider")) box->setColliderEnabled(on);
}

void setPicture(SceneObject& object, const Picture& picture) {
    if (auto* sprite = part<Sprite>(object, "Sprite")) sprite->picture = picture;
}

void turnOnPickUp(SceneObject& object) {
    if (auto* item = part<Entity>(object, "Entity")) item->clickToPickUpTurnOn();
}
}  // namespace

// Taken before any drag, since bottleTouchUp always sends the jar back to this place.
void Level022Controller::onStart() { bottleStartPos = bottle->position(); }

void Level022Controller::hatToBottom() {
    hat->setActive(false);
    hat_bottom->setActive(true);
    coin->setActive(true);
    turnOnPickUp(*coin.get());
}

void Level022Controller::coinToBottle() {
    coin_bottle->setActive(true);
    // Enabling the pickup also ends the springing back, because bottleTouchUp tests for it.
    turnOnPickUp(*bottle.get());
    // Dragging goes off at the same moment, leaving the tap as the way to take the jar.
    if (auto* drag = part<DragListener>(*bottle.get(), "DragListener")) drag->isTouch = false;
    playSoundOf(coin_bottle.get());
}

// Halts a slide back still running from the last release, which would otherwise pull the jar from
// under the finger.
void Level022Controller::bottleTouchDown() { level::stopInPlace(*bottle.get()); }

void Level022Controller::bottleTouchUp() {
    // Once the coin is in, a tap collects the jar: it must not slide after it into the bar.
    auto* item = bottle->get<Entity>();
    // A jar without an Entity skips this test and springs back.
    if (item && (item->IsInInventory() || item->clickToPickUp)) return;
    level::backHome(*bottle.get(), bottleStartPos, 0.5f);
}

void Level022Controller::showBottleAnim() {
    if (auto* animator = part<Animator>(*bottleBottom.get(), "Animator")) animator->setEnabled(true);
    // Both delays count from this call, not from each other: the parrot leaves at 0.5 s, the
    // cutlass starts to fall at 0.9 s and lands at 2.1 s.
    invoke(&Level022Controller::flyParrot, 0.5f);
    invoke(&Level022Controller::swordToBottom, 0.9f);
}

void Level022Controller::flyParrot() {
    SceneObject& p = *parrot.get();
    setPicture(p, sprParrot);
    Vec3 at = p.position();
    // x is a fixed place off to the left, while y is a climb of 1.3 from the perch.
    tweenPosition(p, {-4, at.y + 1.3f, at.z}, 3);
}

void Level022Controller::swordToBottom() {
    SceneObject& s = *sword.get();
    Vec3 at = s.position();
    tweenPosition(s, {at.x, -1.4f, at.z}, 1.2f);
    // The same 1.2 s as the fall. The box collider stays off until then, so the cutlass can't be
    // touched in the air; change both numbers together.
    invoke(&Level022Controller::enableSwordCol, 1.2f);
}

void Level022Controller::enableSwordCol() {
    playSoundOf(sword.get());
    setBoxEnabled(*sword.get(), true);
}

// Set directly, with no tween, so it is straight at once.
void Level022Controller::clickSword() { sword->setRotation({0, 0, 0}); }

void Level022Controller::swordToNet() {
    SceneObject& c = *chest.get();
    Vec3 at = c.position();
    // y 0 is the resting height, whatever height the chest hung at.
    tweenPosition(c, {at.x, 0, at.z}, 0.5f);
    // Off as soon as the net is cut, without waiting for the chest to land.
    setBoxEnabled(*net.get(), false);
    playSoundOf(net.get());
    // Matches the 0.5 s fall, so the chest sounds as it lands.
    invoke(&Level022Controller::playBoxAudio, 0.5f);
}

void Level022Controller::playBoxAudio() { playSoundOf(chest.get()); }

void Level022Controller::openBox() {
    playSoundOf(chest.get());
    setPicture(*chest.get(), sprOpenChest);
    key->setActive(true);
    gold->setActive(true);
    // The key has two switches, its active state and its collider, and both are off at start;
    // showing it alone wouldn't let it be touched.
    setBoxEnabled(*key.get(), true);
}

void Level022Controller::clickToKey() {
    Vec3 n = net->position();
    // The net goes up to a fixed height of 4 and keeps its x and z.
    tweenPosition(*net.get(), {n.x, 4, n.z}, 1);
    Vec3 c = chest->position();
    // Relative to where the chest is now: from x 0.5 it goes to -0.5.
    tweenPosition(*chest.get(), {c.x - 1, c.y, c.z}, 1);
}

void Level022Controller::openDoor() { level::openDoor(*this, doorlock.get(), &object()); }

void Level022Controller::describe(TypeBuilder<Level022Controller>& t) {
    t.field("hat", &Level022Controller::hat).required()
        .field("hat_bottom", &Level022Controller::hat_bottom).required()
        .field("coin", &Level022Controller::coin).required()
        .field("coin_bottle", &Level022Controller::coin_bottle).required()
        .field("bottle", &Level022Controller::bottle).required()
        .field("bottleBottom", &Level022Controller::bottleBottom).required()
        .field("parrot", &Level022Controller::parrot).required()
        .field("sword", &Level022Controller::sword).required()
        .field("chest", &Level022Controller::chest).required()
        .field("key", &Level022Controller::key).required()
        .field("gold", &Level022Controller::gold).required()
        .field("doorlock", &Level022Controller::doorlock).required()
        .field("net", &Level022Controller::net).required()
        .field("sprParrot", &Level022Controller::sprParrot)
        .field("sprOpenChest", &Level022Controller::sprOpenChest);
    t.method("hatToBottom", &Level022Controller::hatToBottom)
        .method("coinToBottle", &Level022Controller::coinToBottle)
        .method("bottleTouchDown", &Level022Controller::bottleTouchDown)
        .method("bottleTouchUp", &Level022Controller::bottleTouchUp)
        .method("showBottleAnim", &Level022Controller::showBottleAnim)
        .method("flyParrot", &Level022Controller::flyParrot)
        .method("swordToBottom", &Level022Controller::swordToBottom)
        .method("enableSwordCol", &Level022Controller::enableSwordCol)
        .method("clickSword", &Level022Controller::clickSword)
        .method("swordToNet", &Level022Controller::swordToNet)
        .method("playBoxAudio", &Level022Controller::playBoxAudio)
        .method("openBox", &Level022Controller::openBox)
        .method("clickToKey", &Level022Controller::clickToKey)
        .method("openDoor", &Level022Controller::openDoor);
}

KH_COMPONENT(Level022Controller)

}  // namespace kh
