/*
 * Decides, when a pick is let go, whether it was pushed far enough, and keeps the answer in
 * isOpen, which Level074Rotate reads. Both outcomes set a timer for toStartPos; the cylinder can
 * cancel that timer and call toStartPos itself.
 */
#include "game/levels/Level074/level074_otmichka.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/box_collider.h"
#include "engine/tween/tweens.h"

namespace kh {

void Level074Otmichka::onStart() { startPos = object().localPosition(); }

void Level074Otmichka::setColliderOn(bool on) {
    if (auto* box = object().get<BoxCollider>()) box->setColliderEnabled(on);
}

void Level074Otmichka::OnTouchUp(Vec2) {
    // With a rest height of 1.00, otmichka1 opens at 1.18 or higher and a pick of another name at
    // 0.82 or lower; 1.10 or 0.90 is too short a push.
    float y = object().localPosition().y;
    // The upper pick ("otmichka1") lifts its pins, the lower one pushes its pins down.
    bool open = object().name() == "otmichka1" ? y >= startPos.y + kOpenDistance : y <= startPos.y - kOpenDistance;
    if (open) {
        isOpen = true;
        invoke(&Level074Otmichka::toStartPos, kHoldSeconds);
        // With its collider off the pick cannot be grabbed while it holds; toStartPos turns it on
        // again.
        setColliderOn(false);
        playSoundOf(&object());
    } else {
        isOpen = false;
        invoke(&Level074Otmichka::toStartPos, 0.1f);
    }
}

void Level074Otmichka::toStartPos() {
    tweenPosition(object(), startPos, 0.1f);
    setColliderOn(true);
    playSoundOf(&object());
    isOpen = false;
}

void Level074Otmichka::describe(TypeBuilder<Level074Otmichka>& t) {
    t.state("isOpen", &Level074Otmichka::isOpen);
    t.method("toStartPos", &Level074Otmichka::toStartPos);
    t.message("OnTouchUp", &Level074Otmichka::OnTouchUp);
}

KH_COMPONENT(Level074Otmichka)

}  // namespace kh
