/*
 * Drags an object in two stages. OnTouchDown records where the object stands, the offset from
 * finger to object, and whether limits apply; each OnTouchDrag computes a fresh position from
 * those values through dragTarget. Because nothing is added up from one drag message to the next,
 * errors do not accumulate, but a drag relies on the touch-down before it.
 */
#include "game/interaction/drag_listener.h"

#include "engine/input/screen_mapping.h"
#include "engine/physics/collider.h"

namespace kh {

namespace {
bool colliderAllows(const SceneObject& o) {
    // An object without a collider may be dragged; only a disabled collider stops it.
    Collider* c = o.get<Collider>();
    return !c || c->colliderEnabled();
}
}  // namespace

Vec3 dragTarget(Vec3 fingerWorld, Vec3 gripOffset, Vec2 areaStart, Vec2 areaFrom, Vec2 areaTo, bool limited,
                bool lockX, bool lockY, Vec3 dragStart) {
    float x = fingerWorld.x + gripOffset.x;
    float y = fingerWorld.y + gripOffset.y;
    // Below the lower edge first, then above the upper one (as an area given the wrong way round
    // has always been read).
    auto hold = [](float v, float low, float high) { return v < low ? low : v > high ? high : v; };
    if (limited) {
        // With a start of 2 and offsets -1 to 3, x is held within 1 to 5, so a wanted 6 becomes 5.
        if (!lockX) x = hold(x, areaStart.x + areaFrom.x, areaStart.x + areaTo.x);
        if (!lockY) y = hold(y, areaStart.y + areaFrom.y, areaStart.y + areaTo.y);
    }
    if (lockX) x = dragStart.x;
    if (lockY) y = dragStart.y;
    return {x, y, fingerWorld.z + gripOffset.z};
}

void DragListener::onCreate() { objectStartPos = object().position().xy(); }

void DragListener::OnTouchDown(Vec2 screenPos) {
    if (!isTouch) return;
    dragStartPos = object().position();
    touchDragStartPos = dragStartPos - screenMappingOf(game()).screenToWorld(screenPos);
    // One non-zero corner turns limits on for both axes. With from (0, 0) and to (3, 0), y is
    // therefore pinned to its starting value even without lockY.
    isLimited = dragAreaFrom.length() >= 0.00001f || dragAreaTo.length() >= 0.00001f;
}

void DragListener::OnTouchDrag(Vec2 screenPos) {
    if (!isTouch || !colliderAllows(object())) return;
    Vec3 w = screenMappingOf(game()).screenToWorld(screenPos);
    object().setPosition(dragTarget(w, touchDragStartPos, objectStartPos, dragAreaFrom, dragAreaTo, isLimited, lockX,
                                    lockY, dragStartPos));
}

void DragListener::describe(TypeBuilder<DragListener>& t) {
    t.field("isTouch", &DragListener::isTouch)
        .field("lockX", &DragListener::lockX)
        .field("lockY", &DragListener::lockY)
        .field("dragAreaFrom", &DragListener::dragAreaFrom)
        .field("dragAreaTo", &DragListener::dragAreaTo);
    t.message("OnTouchDown", &DragListener::OnTouchDown)
        .message("OnTouchDrag", &DragListener::OnTouchDrag)
        .message("OnTouchUp", &DragListener::OnTouchUp);
}

KH_COMPONENT(DragListener)

}  // namespace kh
