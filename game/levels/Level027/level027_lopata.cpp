/*
 * Decides what happens when the shovel is let go. Leaving the ring's trigger sets isLopataFree;
 * until then a release sends the shovel back to its saved start position, and afterwards it makes
 * the shovel fall and calls openDoor.
 */
#include "game/levels/Level027/level027_lopata.h"

#include "engine/audio/audio_source.h"
#include "engine/tween/tweens.h"
#include "game/levels/level_kit.h"

namespace kh {

void Level027Lopata::onStart() { startPos = object().position(); }

void Level027Lopata::OnTriggerEnter(SceneObject* other) {
    // The falling wedge knocks the shovel on its way down.
    if (other && other->name() == "wood") playSoundOf(&object());
}

void Level027Lopata::OnTriggerExit(SceneObject* other) {
    // The flag is never cleared: once the shovel has left the ring, moving it back in does not
    // bring back the spring.
    if (other && other->name() == "ring") isLopataFree = true;
}

void Level027Lopata::OnTouchUp(Vec2) {
    // startPos is a world position; the shovel stands under "Items" at the origin.
    if (!isLopataFree) {
        level::backHome(object(), startPos, 0.2f);
        return;
    }
    const Vec3 p = object().position();
    tweenPosition(object(), {p.x, -0.5f, -3}, 0.6f);
    tweenRotation(object(), {0, 0, 115}, 0.6f);
    // The fall takes 0.6 s, so the shovel lies still for 0.4 s before the ring disappears.
    invoke(&Level027Lopata::openDoor, 1);
}

void Level027Lopata::openDoor() {
    // Both halves have to go together, since the front of the ring is a separate object.
    ring.get()->setActive(false);
    ring_part.get()->setActive(false);
    level::openDoor(*this, nullptr, toolbox.get());
}

void Level027Lopata::describe(TypeBuilder<Level027Lopata>& t) {
    t.field("toolbox", &Level027Lopata::toolbox).required();
    t.field("ring", &Level027Lopata::ring).required();
    t.field("ring_part", &Level027Lopata::ring_part).required();
    t.method("openDoor", &Level027Lopata::openDoor);
    t.message("OnTriggerEnter", &Level027Lopata::OnTriggerEnter)
        .message("OnTriggerExit", &Level027Lopata::OnTriggerExit)
        .message("OnTouchUp", &Level027Lopata::OnTouchUp);
}

KH_COMPONENT(Level027Lopata)

}  // namespace kh
