#pragma once
// Turns its object about its own centre with the finger: the angle the finger has swept around
// the object's screen point since the touch went down is added to the rotation it had then.
#include "engine/core/core.h"

namespace kh {

class RotateListener : public Component {
public:
    void OnTouchDown(Vec2 screenPos);
    void OnTouchDrag(Vec2 screenPos);

    /// The signed angle in degrees (counter-clockwise positive) that turns `from` onto `to`;
    /// 0 when either has no length.
    static float signedAngle(Vec2 from, Vec2 to);

    static void describe(TypeBuilder<RotateListener>& t);

private:
    Vec2 itemPos;  // the object's centre on the screen
    Vec2 dragStart;
    Vec2 drag;
    Vec3 startRotation;
};

}  // namespace kh
