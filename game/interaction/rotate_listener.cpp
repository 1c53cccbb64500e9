/*
 * Touch-down fixes the centre, the starting direction and the starting rotation; each drag
 * measures the angle from that direction and sets the rotation anew.
 */
#include "game/interaction/rotate_listener.h"

#include <cmath>

#include "engine/input/screen_mapping.h"
#include "engine/physics/collider.h"

namespace kh {

float RotateListener::signedAngle(Vec2 from, Vec2 to) {
    if (from.length() < 1e-6f || to.length() < 1e-6f) return 0;
    // From (1, 0) to (0, 1) the cross product is 1 and the dot product 0, giving +90 degrees.
    float cross = from.x * to.y - from.y * to.x;
    float dot = from.x * to.x + from.y * to.y;
    return radToDeg(std::atan2(cross, dot));
}

void RotateListener::OnTouchDown(Vec2 screenPos) {
    itemPos = screenMappingOf(game()).worldToScreen(object().position());
    startRotation = object().localRotation();
    dragStart = screenPos - itemPos;
}

void RotateListener::OnTouchDrag(Vec2 screenPos) {
    if (Collider* c = object().get<Collider>(); c && !c->colliderEnabled()) return;
    drag = screenPos - itemPos;
    // The screen and the world share their depth axis, so the turn adds to the angle about z.
    Vec3 r = startRotation;
    // Added to the starting rotation, not the current one. Sweeping 350 degrees from 30 yields -10
    // and so 20, the same pose as 380.
    r.z += signedAngle(dragStart, drag);
    object().setLocalRotation(r);
}

void RotateListener::describe(TypeBuilder<RotateListener>& t) {
    t.message("OnTouchDown", &RotateListener::OnTouchDown).message("OnTouchDrag", &RotateListener::OnTouchDrag);
}

KH_COMPONENT(RotateListener)

}  // namespace kh
