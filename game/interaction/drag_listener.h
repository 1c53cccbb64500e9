#pragma once
// Moves its object with the finger, keeping the grip point under it, optionally on one axis and
// inside an area measured from where the object stood when the scene started.
#include "engine/core/core.h"

namespace kh {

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
