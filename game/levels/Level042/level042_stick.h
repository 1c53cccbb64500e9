#pragma once
// The bar through a board's end. Once its padlock is off it can be pulled: a short pull and it
// slides right out, freeing its board.
#include <vector>

#include "engine/core/core.h"

namespace kh {

class Level042Stick : public Component {
public:
    std::vector<ObjectRef> arrBoards;  // the five boards, in the order they come off

    /// Pulled more than a little: the bar slides out of its board.
    void OnTouchDrag(Vec2 screenPos);
    /// The bar is out of a board: that board can be slid off, once the one before it is off.
    void OnTriggerExit(SceneObject* other);

    static void describe(TypeBuilder<Level042Stick>& t);

protected:
    void onStart() override;

private:
    Vec3 startPos;
};

}  // namespace kh
