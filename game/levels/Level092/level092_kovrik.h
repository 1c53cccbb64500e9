#pragma once
// The rug on the storehouse floor, moved by a DragListener on the same object: it swishes
// while it is dragged.
#include "engine/core/core.h"

namespace kh {

class Level092Kovrik : public Component {
public:
    /// Dragged: its swish, one at a time.
    void OnTouchDrag(Vec2 screenPos);

    static void describe(TypeBuilder<Level092Kovrik>& t);
};

}  // namespace kh
