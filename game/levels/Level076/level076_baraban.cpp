/*
 * Turns the object with the finger about its own centre and plays its sound meanwhile. Touch-down
 * stores the direction and rotation that later drags are measured from; nothing handles the
 * release, so it stays as turned.
 */
#include "game/levels/Level076/level076_baraban.h"

#include "engine/audio/audio_source.h"
#include "engine/input/screen_mapping.h"
#include "game/interaction/rotate_listener.h"

namespace kh {

void Level076Baraban::onStart() { itemPos = screenMappingOf(game()).worldToScreen(object().position()); }

void Level076Baraban::OnTouchDown(Vec2 screenPos) {
    dragStart = screenPos - itemPos;
    startRotation = object().localRotation();
}

void Level076Baraban::OnTouchDrag(Vec2 screenPos) {
    drag = screenPos - itemPos;
    // With a starting z of 30 and a signed angle of 40 from the touch-down point, z becomes 70,
    // however many drag events came between.
    Vec3 r = startRotation;
    r.z += RotateListener::signedAngle(dragStart, drag);
    object().setLocalRotation(r);
    auto* rattle = object().get<AudioSource>();
    // The check keeps the sound from starting over at each drag event.
    if (rattle && !rattle->isPlaying()) rattle->play();
}

void Level076Baraban::describe(TypeBuilder<Level076Baraban>& t) {
    t.message("OnTouchDown", &Level076Baraban::OnTouchDown).message("OnTouchDrag", &Level076Baraban::OnTouchDrag);
}

KH_COMPONENT(Level076Baraban)

}  // namespace kh
