#pragma once
// The lamp hanging from the street lamp's arm on its cable: dragged about (a DragListener on the
// same object moves it), it pulls the cable's lower end with it.
#include "engine/core/core.h"

namespace kh {

class Level080LightDragble : public Component {
public:
    ObjectRef lineRenderer;  // the cable: a two-point Line

    void OnTouchDrag(Vec2 screenPos);

    static void describe(TypeBuilder<Level080LightDragble>& t);
};

}  // namespace kh
