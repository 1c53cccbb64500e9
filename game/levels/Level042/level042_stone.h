#pragma once
// The stone lying on the third bar: once that bar's padlock is off it can be dragged aside, and
// it grates on the wood while it moves.
#include "engine/core/core.h"

namespace kh {

class Level042Stone : public Component {
public:
    void OnTouchDrag(Vec2 screenPos);

    static void describe(TypeBuilder<Level042Stone>& t);
};

}  // namespace kh
