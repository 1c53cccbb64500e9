/*
 * Each accepted drag message sets the winch's angle, keeps its creak going and then calls
 * cherepToTop on the controller found at start. Three parts held by that controller must be
 * visible first, or the message does nothing.
 */
#include "game/levels/Level010/level010_wheel.h"

#include "engine/audio/audio_source.h"
#include "game/levels/Level010/level010_controller.h"

namespace kh {

namespace {
bool isShown(const ObjectRef& o) { return o && o->activeSelf(); }
}  // namespace

void Level010Wheel::onStart() { controller = game().findComponent<Level010Controller>(); }

void Level010Wheel::OnTouchDrag(Vec2) {
    Level010Controller* c = controller.get();
    if (!c || !isShown(c->krukTop) || !isShown(c->ropes) || !isShown(c->wheel2)) return;
    // rotZ starts at 3, so the first turn sets -2 and the second -7.
    rotZ -= 5;
    object().setRotation({0, 0, rotZ});
    auto* creak = object().get<AudioSource>();
    if (!creak)
        playSoundOf(&object());  // logs the missing sound
    else if (!creak->isPlaying())
        creak->play();
    c->cherepToTop();
}

void Level010Wheel::describe(TypeBuilder<Level010Wheel>& t) {
    t.state("rotZ", &Level010Wheel::rotZ);
    t.message("OnTouchDrag", &Level010Wheel::OnTouchDrag);
}

KH_COMPONENT(Level010Wheel)

}  // namespace kh
