#pragma once
// Moves its object with the finger, keeping the grip point under it, optionally on one axis and
// inside an area measured from where the object stood when the scene started.
#include "engine/core/core.h"

namespace kh {

/// Where a drag puts its object: the finger's world point plus the grip offset; with `limited`,
/// held inside [areaStart + areaFrom, areaStart + areaTo] on the free axes; a locked axis stays
/// where the drag began (`dragStart`). Shared by every component that drags with the finger.
Vec3 dragTarget(Vec3 fingerWorld, Vec3 gripOffset, Vec2 areaStart, Vec2 areaFrom, Vec2 areaTo, bool limited,
                bool lockX, bool lockY, Vec3 dragStart);

class DragListener : public Component {
public:
    bool isTouch = true;
    bool lockX = false;  // x stays where the drag began
    bool lockY = false;
    Vec2 dragAreaFrom;   // world offsets from the start position; both (0, 0): no limits
    Vec2 dragAreaTo;

    void OnTouchDown(Vec2 screenPos);
    void OnTouchDrag(Vec2 screenPos);
    void OnTouchUp(Vec2) {}

    static void describe(TypeBuilder<DragListener>& t);

protected:
    void onCreate() override;

private:
    Vec2 objectStartPos;
    bool isLimited = false;
    Vec3 touchDragStartPos;  // object position minus the world point under the finger
    Vec3 dragStartPos;
};

}  // namespace kh
