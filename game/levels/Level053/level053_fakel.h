#pragma once
// The torch, dragged by a DragListener on the same object; its flame is the child with the
// Level053FakelCollider, which does the work when the torch is let go.
#include "engine/core/core.h"

namespace kh {

class Level053Fakel : public Component {
public:
    ObjectRef fakelCollider;  // the flame, with a Level053FakelCollider

    void OnTouchDown(Vec2 screenPos);
    void OnTouchUp(Vec2 screenPos);

    static void describe(TypeBuilder<Level053Fakel>& t);
};

}  // namespace kh
