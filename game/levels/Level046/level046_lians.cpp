/*
 * Lets a liana be swept only towards its own side. OnTouchDown stores where the finger landed;
 * OnTouchDrag checks the object's name and the direction of the move, and an outward one slides
 * the liana away, disables its box and plays its sound.
 */
#include "game/levels/Level046/level046_lians.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/box_collider.h"
#include "engine/tween/tweens.h"

namespace kh {

void Level046Lians::OnTouchDown(Vec2 screenPos) { touchDownPos = screenPos; }

void Level046Lians::OnTouchDrag(Vec2 screenPos) {
    const Vec3 p = object().position();
    // The smallest outward move is enough: from x = 200, a finger at 201 sweeps "Lian_right",
    // while 200 or less returns with the box still on, ready for another try.
    if (object().name() == "Lian_right" && screenPos.x > touchDownPos.x)
        tweenPosition(object(), {2.8f, p.y, p.z}, 0.3f);
    else if (object().name() == "Lian_left" && screenPos.x < touchDownPos.x)
        tweenPosition(object(), {-3, p.y, p.z}, 0.3f);
    else
        return;
    if (auto* box = object().get<BoxCollider>()) box->setColliderEnabled(false);
    else logError("Level046Lians: no BoxCollider on " + object().path());
    playSoundOf(&object());
}

void Level046Lians::describe(TypeBuilder<Level046Lians>& t) {
    t.message("OnTouchDown", &Level046Lians::OnTouchDown).message("OnTouchDrag", &Level046Lians::OnTouchDrag);
}

KH_COMPONENT(Level046Lians)

}  // namespace kh
