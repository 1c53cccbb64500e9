/*
 * Runs the board's key and plays its sounds. keyToRight slides the key out, and 0.3 s later
 * keyToBottom drops it and makes it collectable; a second after that the touch sound marks the
 * landing. Both steps leave a key in the inventory alone. hideDesk and openDoor are separate steps
 * that no timer here starts.
 */
#include "game/levels/Level021/level021_controller.h"

#include "engine/audio/audio_source.h"
#include "engine/tween/tweens.h"
#include "game/inventory/entity.h"
#include "game/levels/level_kit.h"

namespace kh {

namespace {
// The sounds are optional, so an empty reference is silent and not logged.
void playIfSet(const CompRef<AudioSource>& source) {
    if (AudioSource* s = source.get()) s->play();
}
}  // namespace

void Level021Controller::keyToRight() {
    // A key already in the bar stays there, however often the red block goes back in.
    auto* item = key->get<Entity>();
    if (item && item->IsInInventory()) return;
    SceneObject& k = *key.get();
    Vec3 at = k.position();
    tweenPosition(k, {at.x + 0.3f, at.y, at.z}, 0.2f);
    // The slide takes 0.2 s, so it is over before the drop reads the key's position.
    invoke(&Level021Controller::keyToBottom, 0.3f);
    playIfSet(magicAudio);
}

void Level021Controller::keyToBottom() {
    SceneObject& k = *key.get();
    auto* item = k.get<Entity>();
    // Tested again because 0.3 s have passed since keyToRight, and the key may have been collected
    // meanwhile.
    if (item && item->IsInInventory()) return;
    Vec3 at = k.position();
    // Counted from the slid-out place: a key that began at x 1 went to 1.3 and lands at 0.9,
    // always at height -1.4.
    tweenPosition(k, {at.x - 0.4f, -1.4f, at.z}, 1);
    tweenRotation(k, {0, 0, 0}, 1);
    tweenScale(k, {0.7f, 0.7f, 0.7f}, 1);
    if (item)
        item->clickToPickUpTurnOn();
    else
        logError("Level021Controller: the key has no Entity");
    // Timed to the end of the 1 s fall.
    invoke(&Level021Controller::playTouchAudio, 1);
}

void Level021Controller::hideDesk() {
    SceneObject& board = *desk.get();
    Vec3 at = board.position();
    tweenPosition(board, {-4.5f, at.y, at.z}, 1);
}

void Level021Controller::openDoor() { level::openDoor(*this, doorlock.get(), &object()); }

void Level021Controller::playTouchAudio() { playIfSet(touchAudio); }

void Level021Controller::playDeskAudio() { playIfSet(deskAudio); }

void Level021Controller::describe(TypeBuilder<Level021Controller>& t) {
    t.field("key", &Level021Controller::key).required()
        .field("desk", &Level021Controller::desk).required()
        .field("doorlock", &Level021Controller::doorlock).required()
        .field("touchAudio", &Level021Controller::touchAudio)
        .field("magicAudio", &Level021Controller::magicAudio)
        .field("deskAudio", &Level021Controller::deskAudio);
    t.method("keyToRight", &Level021Controller::keyToRight)
        .method("keyToBottom", &Level021Controller::keyToBottom)
        .method("hideDesk", &Level021Controller::hideDesk)
        .method("openDoor", &Level021Controller::openDoor)
        .method("playTouchAudio", &Level021Controller::playTouchAudio)
        .method("playDeskAudio", &Level021Controller::playDeskAudio);
}

KH_COMPONENT(Level021Controller)

}  // namespace kh
