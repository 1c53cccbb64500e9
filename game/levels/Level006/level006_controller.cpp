/*
 * Runs the level in two phases driven by timers. First comes a loop: moveIndia starts a crossing
 * and schedules its shots and indiaToStartPos, which resets the rider and schedules moveIndia
 * again. The loop has no end condition here; Level006Rope breaks it from outside by cancelling the
 * timers. Later showGun arms the key step, keyToBootom drops the key once, and enableKeyEntity
 * finishes when the fall is over.
 */
#include "game/levels/Level006/level006_controller.h"
#include "game/levels/level_kit.h"

#include "engine/audio/audio_source.h"
#include "engine/tween/tweens.h"
#include "game/inventory/entity.h"
#include "game/levels/Level006/level006_gun_collider.h"

namespace kh {

namespace {
constexpr float kRideSeconds = 3;
constexpr float kRideEndX = 5;  // off the right edge
constexpr float kPauseSeconds = 1;
}  // namespace

void Level006Controller::onStart() {
    if (!india) return;  // --validate names the missing rider
    // Recorded before the first move, since every crossing is reset to this point.
    indiaStartPos = india->position();
    indiaSound = india->get<AudioSource>();
    if (gunAudio) gunSound = gunAudio->get<AudioSource>();
    if (gunCollider) gunArea = gunCollider->get<Level006GunCollider>();
    invoke(&Level006Controller::moveIndia, kPauseSeconds);
}

// One full cycle takes four seconds: three for the ride, then one of pause at the start point.
void Level006Controller::moveIndia() {
    SceneObject* rider = india.get();
    if (!rider) return;
    const Vec3 p = rider->position();
    tweenPosition(*rider, {kRideEndX, p.y, p.z}, kRideSeconds);
    if (AudioSource* gallop = indiaSound.get())
        gallop->play();
    else
        playSoundOf(rider);  // logs the missing sound
    // The latest possible shot comes at 2.0 s and its flash is hidden 0.4 s later, at 2.4 s, so
    // both fit inside the 3 s ride.
    Random& random = game().random("Level006Shots");
    invoke(&Level006Controller::showShot, random.range(0.5f, 1.5f));
    // Every other crossing or so he fires twice.
    if (random.range(1, 3) == 2) invoke(&Level006Controller::showShot, random.range(0.5f, 2.0f));
    invoke(&Level006Controller::indiaToStartPos, kRideSeconds);
}

void Level006Controller::indiaToStartPos() {
    // A zero-second tween puts him back in one step and also replaces a ride tween that has not
    // quite finished.
    if (SceneObject* rider = india.get()) tweenPosition(*rider, indiaStartPos, 0);
    invoke(&Level006Controller::moveIndia, kPauseSeconds);
}

void Level006Controller::showShot() {
    if (AudioSource* bang = gunSound.get())
        bang->play();
    else
        playSoundOf(gunAudio.get());
    if (shot) shot->setActive(true);
    invoke(&Level006Controller::hideShot, 0.4f);
}

void Level006Controller::hideShot() {
    if (shot) shot->setActive(false);
}

// Halts the move only. Pending shots and the next crossing are timers, which the caller has to
// cancel itself.
void Level006Controller::stopIndia() {
    if (SceneObject* rider = india.get()) level::stopInPlace(*rider);
}

void Level006Controller::showRope() {
    if (rope) rope->setActive(true);
}

// Besides swapping the pictures, this sets isGunVisible, without which keyToBootom returns at
// once.
void Level006Controller::showGun() {
    if (gunCollider) gunCollider->setActive(true);
    if (gunLeft) gunLeft->setActive(true);
    if (gunBottom) gunBottom->setActive(false);
    isGunVisible = true;
}

void Level006Controller::keyToBootom() {
    SceneObject* hanging = key.get();
    // The flag is cleared at the end of this method, so a second call during the fall can neither
    // restart it nor schedule enableKeyEntity twice.
    if (!isGunVisible || !hanging) return;
    const Vec3 p = hanging->position();
    tweenPosition(*hanging, {p.x, -0.07f, p.z}, 1);
    tweenRotation(*hanging, {0, 0, 24}, 1);
    invoke(&Level006Controller::enableKeyEntity, 1);
    // fire2 gives the bang and the flash without a bullet hole, because this shot hit the key.
    if (Level006GunCollider* area = gunArea.get()) area->fire2();
    isGunVisible = false;
}

void Level006Controller::enableKeyEntity() {
    if (key)
        if (auto* item = key->get<Entity>()) item->clickToPickUp = true;
    // The touch area goes first, so no press can add a new hole once the existing ones start to
    // fade.
    if (gunCollider) gunCollider->setActive(false);
    if (Level006GunCollider* area = gunArea.get()) area->clearHoles();
    playSoundOf(key.get());
}

void Level006Controller::ropeToBottom() {
    SceneObject* coil = rope2.get();
    if (!coil) return;
    const Vec3 p = coil->position();
    tweenPosition(*coil, {p.x, -1.9f, p.z}, 0.7f);
    // Pick-up is requested as the 0.7 s fall begins, with no timer in between, unlike the key,
    // which waits until it has landed.
    if (auto* item = coil->get<Entity>()) item->clickToPickUpTurnOn();
}

void Level006Controller::openDoor() { level::openDoor(*this, doorlock.get(), &object()); }

void Level006Controller::describe(TypeBuilder<Level006Controller>& t) {
    t.field("india", &Level006Controller::india).required()
        .field("shot", &Level006Controller::shot)
        .field("gunAudio", &Level006Controller::gunAudio).required()
        .field("rope", &Level006Controller::rope).required()
        .field("rope2", &Level006Controller::rope2).required()
        .field("horseAudio", &Level006Controller::horseAudio)
        .field("doorlock", &Level006Controller::doorlock).required()
        .field("gunBottom", &Level006Controller::gunBottom)
        .field("gunLeft", &Level006Controller::gunLeft)
        .field("gunCollider", &Level006Controller::gunCollider).required()
        .field("key", &Level006Controller::key).required()
        .state("indiaStartPos", &Level006Controller::indiaStartPos)
        .state("isGunVisible", &Level006Controller::isGunVisible);
    t.method("moveIndia", &Level006Controller::moveIndia)
        .method("indiaToStartPos", &Level006Controller::indiaToStartPos)
        .method("showShot", &Level006Controller::showShot)
        .method("hideShot", &Level006Controller::hideShot)
        .method("stopIndia", &Level006Controller::stopIndia)
        .method("showRope", &Level006Controller::showRope)
        .method("showGun", &Level006Controller::showGun)
        .method("keyToBootom", &Level006Controller::keyToBootom)
        .method("enableKeyEntity", &Level006Controller::enableKeyEntity)
        .method("ropeToBottom", &Level006Controller::ropeToBottom)
        .method("openDoor", &Level006Controller::openDoor);
}

KH_COMPONENT(Level006Controller)

}  // namespace kh
