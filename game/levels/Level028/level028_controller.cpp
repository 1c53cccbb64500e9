/*
 * Runs the ship's puzzle as a chain in which four flags guard the order: hatch open, left pirate
 * down, right pirate down, hatch shut. Taps, shakes and used items call the public methods, which
 * return early while their flag is missing. Movements are tweens, and delayed calls start the next
 * stage or play a sound when a tween is due to end. Cutting the rope starts the last stretch,
 * which leads through hidePlennuy to the door.
 */
#include "game/levels/Level028/level028_controller.h"

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/tween/tweens.h"
#include "game/interaction/shake_listener.h"
#include "game/inventory/entity.h"
#include "game/levels/level_kit.h"

namespace kh {

namespace {
constexpr float kTippedOver = 160;  // degrees a pirate turns as he falls into the hold

void turnOnPickUp(SceneObject& item) {
    if (auto* entity = item.get<Entity>())
        entity->clickToPickUpTurnOn();
    else
        logError("Level028Controller: " + item.path() + " has no Entity");
}
}  // namespace

// The target itself must exist, as it is dereferenced unchecked; only a missing Animator is logged
// and skipped.
void Level028Controller::setTrigger(ObjectRef& target, const char* trigger) {
    if (auto* animator = target.get()->get<Animator>())
        animator->setTrigger(trigger);
    else
        logError("Level028Controller: " + target.get()->path() + " has no Animator");
}

void Level028Controller::onCapClick() {
    SceneObject& hat = *cap.get();
    hat.setParent(&object(), true);
    const Vec3 p = hat.position();
    tweenPosition(hat, {p.x, -1.3f, p.z}, 1);
    turnOnPickUp(hat);
    // The cap borrows the key's landing sound, played when its own 1 s drop ends.
    invoke(&Level028Controller::playClickAudio, 1);
}

// The key falls and straightens while the monkey slides off to x = -3, all within the same second.
// The monkey's sound plays at once, the key's when it lands.
void Level028Controller::capToMonkey() {
    SceneObject& k = *key.get();
    const Vec3 kp = k.position();
    tweenPosition(k, {kp.x, -0.5f, 0}, 1);
    tweenRotation(k, {0, 0, 0}, 1);
    turnOnPickUp(k);

    SceneObject& m = *monkey.get();
    tweenPosition(m, {-3, m.position().y, 0}, 1);

    invoke(&Level028Controller::playClickAudio, 1);
    playSoundOf(&m);
}

void Level028Controller::playClickAudio() { playSoundOf(key.get()); }

void Level028Controller::keyToZamok() {
    zamok.get()->setActive(false);
    playSoundOf(&object());
    setTrigger(luk, "openLuk");
    // Set at once, without waiting for the hatch animation. It stays true even after the hatch is
    // shut, which isLukClose records separately.
    isLukOpen = true;
}

// One handler serves both shakes: isPirateLeftToTrum picks the pirate. It is set by
// hidePirateLeft, half a second into the first fall, so a later shake reaches the right one.
void Level028Controller::pirateToTrum() {
    if (!isLukOpen) return;
    if (isPirateLeftToTrum) {
        SceneObject& right = *pirateRight.get();
        // His swaying would fight the fall.
        if (auto* animator = right.get<Animator>()) animator->setEnabled(false);
        tweenRotation(right, {0, 0, kTippedOver}, 0.7f);
        invoke(&Level028Controller::hidePirateRight, 0.7f);
        sword.get()->setActive(true);
    } else {
        tweenRotation(*pirateLeft.get(), {0, 0, kTippedOver}, 0.7f);
        // The slide starts 0.2 s before the 0.7 s turn ends, so the left pirate is still tipping
        // as he drops; the right one finishes his turn first.
        invoke(&Level028Controller::hidePirateLeft, 0.5f);
        setTrigger(pirateLeft, "rotate");
    }
    playSoundOf(pirateRight.get());
}

void Level028Controller::hidePirateLeft() {
    SceneObject& left = *pirateLeft.get();
    tweenPosition(left, {0, -3, left.position().z}, 0.5f);
    isPirateLeftToTrum = true;
}

void Level028Controller::hidePirateRight() {
    // Uses the left pirate's depth, so both end at the same spot in the hold.
    tweenPosition(*pirateRight.get(), {0, -3, pirateLeft.get()->position().z}, 0.5f);
    // Both pirates are dealt with, so the deck needs no more shakes.
    if (auto* shake = object().get<ShakeListener>())
        shake->removeAfterShake = true;
    else
        logError("Level028Controller: " + object().path() + " has no ShakeListener");
    isPirateRightToTrum = true;
}

void Level028Controller::onLukClose() {
    // The right pirate's flag is enough for both, because he can only fall after the left one.
    if (!isLukOpen || !isPirateRightToTrum) return;
    setTrigger(luk, "closeLuk");
    isLukClose = true;
}

void Level028Controller::onSwordToRope() {
    // Returning here keeps the sword in the bar while the hatch is still open.
    if (!isLukClose) return;
    rope.get()->setActive(false);
    SceneObject& prisoner = *plennuy.get();
    tweenPosition(prisoner, {prisoner.position().x, 0.6f, 0}, 0.5f);
    playSoundOf(&object());
    level::useUpActiveItem(game());
    // The prisoner starts to leave 0.2 s before his 0.5 s drop is over. The door is called for 1 s
    // after that, 1.3 s after the cut.
    invoke(&Level028Controller::hidePlennuy, 0.3f);
}

void Level028Controller::hidePlennuy() {
    tweenPosition(*plennuy.get(), {-3, 0.5f, 0}, 1);
    invoke(&Level028Controller::openDoor, 1);
}

void Level028Controller::openDoor() { level::openDoor(*this, nullptr, &object()); }

void Level028Controller::describe(TypeBuilder<Level028Controller>& t) {
    t.field("cap", &Level028Controller::cap).required();
    t.field("key", &Level028Controller::key).required();
    t.field("zamok", &Level028Controller::zamok).required();
    t.field("luk", &Level028Controller::luk).required();
    t.field("pirateLeft", &Level028Controller::pirateLeft).required();
    t.field("pirateRight", &Level028Controller::pirateRight).required();
    t.field("sword", &Level028Controller::sword).required();
    t.field("rope", &Level028Controller::rope).required();
    t.field("plennuy", &Level028Controller::plennuy).required();
    t.field("monkey", &Level028Controller::monkey).required();
    t.method("onCapClick", &Level028Controller::onCapClick)
        .method("capToMonkey", &Level028Controller::capToMonkey)
        .method("playClickAudio", &Level028Controller::playClickAudio)
        .method("keyToZamok", &Level028Controller::keyToZamok)
        .method("pirateToTrum", &Level028Controller::pirateToTrum)
        .method("hidePirateLeft", &Level028Controller::hidePirateLeft)
        .method("hidePirateRight", &Level028Controller::hidePirateRight)
        .method("onLukClose", &Level028Controller::onLukClose)
        .method("onSwordToRope", &Level028Controller::onSwordToRope)
        .method("hidePlennuy", &Level028Controller::hidePlennuy)
        .method("openDoor", &Level028Controller::openDoor);
}

KH_COMPONENT(Level028Controller)

}  // namespace kh
