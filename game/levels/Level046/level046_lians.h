#pragma once
// A liana hanging over the temple wall ("Lian_left" or "Lian_right"): swept outwards it swings
// aside for good and lets the finger through to what it hid.
#include "engine/core/core.h"

namespace kh {

class Level046Lians : public Component {
public:
    void OnTouchDown(Vec2 screenPos);
    void OnTouchDrag(Vec2 screenPos);

    static void describe(TypeBuilder<Level046Lians>& t);

private:
    Vec2 touchDownPos;
};

}  // namespace kh
