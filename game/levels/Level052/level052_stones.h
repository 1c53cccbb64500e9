#pragma once
// One stone disc of the lock: it turns about its centre with the finger, and let go with its
// mark on the notch it snaps upright and counts as set.
#include "engine/core/core.h"

namespace kh {

class Level052Controller;

class Level052Stones : public Component {
public:
    void OnTouchDown(Vec2 screenPos);
    /// Turns the disc by the angle the finger has swept around its centre since touch-down.
    void OnTouchDrag(Vec2 screenPos);
    /// With the mark on its notch: upright, set, and the lock is checked.
    void OnTouchUp(Vec2 screenPos);

    static void describe(TypeBuilder<Level052Stones>& t);

protected:
    void onCreate() override;

private:
    Vec2 itemPos;  // the disc's centre on the screen
    Vec2 dragStart;
    Vec3 startRotation;
    CompRef<Level052Controller> controller;
};

}  // namespace kh
