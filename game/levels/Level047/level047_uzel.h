#pragma once
// One knot of the rope that ties the plank down. A downward swipe undoes it: the rope end
// drops aside and the plank rises a step. The knot is undone once.
#include "engine/core/core.h"

namespace kh {

class Level047Uzel : public Component {
public:
    ObjectRef desk;   // the plank the knot holds down
    Vec3 dragAreaTo;  // where the undone rope end goes

    void OnTouchDown(Vec2 screenPos);
    void OnTouchDrag(Vec2 screenPos);

    static void describe(TypeBuilder<Level047Uzel>& t);

private:
    Vec2 touchDownPos;
    bool isSwiped = false;
};

}  // namespace kh
