/*
 * Handles touches on the shutter and its delayed slide home, and switches the key's pick-up as the
 * shutter covers or uncovers it. A release queues nishaToStartPos, and the next touch cancels that
 * call or halts the slide it started. The height stored at start is the one every return aims for.
 */
#include "game/levels/Level035/level035_nisha.h"

#include "engine/audio/audio_source.h"
#include "engine/tween/tweens.h"
#include "game/inventory/entity.h"
#include "game/levels/level_kit.h"

namespace kh {

void Level035Nisha::onStart() { nishaStartPosY = object().position().y; }

void Level035Nisha::OnTouchDown(Vec2) {
    // Without this a return queued by the last release would pull the shutter down under the
    // player's finger.
    cancelInvoke();
    level::stopInPlace(object());
}

void Level035Nisha::OnTouchDrag(Vec2) {
    isDragged = true;
    SceneObject* creak = skripAudio.get();
    if (!creak) return;
    // Drag messages can arrive many times in one gesture, so the creak restarts only once it has
    // ended.
    auto* source = creak->get<AudioSource>();
    if (!source || !source->isPlaying()) playSoundOf(creak);
}

void Level035Nisha::OnTouchUp(Vec2) {
    if (!isDragged) playSoundOf(&object());
    // Queued after a plain tap too, because the touch itself may have stopped a slide halfway.
    invoke(&Level035Nisha::nishaToStartPos, 0.3f);
    isDragged = false;
}

void Level035Nisha::nishaToStartPos() {
    Vec3 p = object().position();
    // Only the height is restored; x and z stay as they are now.
    tweenPosition(object(), {p.x, nishaStartPosY, p.z}, 1);
}

void Level035Nisha::OnTriggerEnter(SceneObject* other) { setKeyPickUp(other, false); }

void Level035Nisha::OnTriggerExit(SceneObject* other) { setKeyPickUp(other, true); }

void Level035Nisha::setKeyPickUp(SceneObject* other, bool on) {
    // Other objects crossing the shutter's trigger are ignored.
    if (!other || other->name() != "key") return;
    auto* item = other->get<Entity>();
    if (!item) {
        logLine("Level035Nisha: the key has no Entity");
        return;
    }
    if (on)
        item->clickToPickUpTurnOn();
    else
        item->clickToPickUpTurnOff();
}

void Level035Nisha::openDoor() {
    level::openDoor(*this, doorlock.get(), toolboxAudio.get());
}

void Level035Nisha::describe(TypeBuilder<Level035Nisha>& t) {
    t.field("skripAudio", &Level035Nisha::skripAudio).required()
        .field("doorlock", &Level035Nisha::doorlock).required()
        .field("toolboxAudio", &Level035Nisha::toolboxAudio).required();
    t.method("nishaToStartPos", &Level035Nisha::nishaToStartPos).method("openDoor", &Level035Nisha::openDoor);
    t.message("OnTouchDown", &Level035Nisha::OnTouchDown)
        .message("OnTouchDrag", &Level035Nisha::OnTouchDrag)
        .message("OnTouchUp", &Level035Nisha::OnTouchUp)
        .message("OnTriggerEnter", &Level035Nisha::OnTriggerEnter)
        .message("OnTriggerExit", &Level035Nisha::OnTriggerExit);
}

KH_COMPONENT(Level035Nisha)

}  // namespace kh
