#pragma once
// One of the boards across the door. Once its bar is out (and the board above it is off) it can
// be slid up off the left pole; off the pole it moves freely and falls when let go.
#include <vector>

#include "engine/core/core.h"

namespace kh {

class Level042Board : public Component {
public:
    std::vector<ObjectRef> arrBoards;  // the five boards, in the order they come off

    bool isOnExit = false;       // the board has left the left pole
    bool isStickDeleted = false;  // its bar is out

    /// Let go: back where it was while still on the pole; off the pole it falls.
    void OnTouchUp(Vec2 screenPos);
    /// Off the left pole ("pole_left"): the board moves freely.
    void OnTriggerExit(SceneObject* other);
    /// The fallen board is gone.
    void disableCollider();

    static void describe(TypeBuilder<Level042Board>& t);

protected:
    void onStart() override;

private:
    Vec3 startPos;
};

namespace level042 {
/// The Level042Board on `board`, or nullptr after logging the mistake.
Level042Board* boardOf(SceneObject* board);
/// Turns the DragListener of `board` on or off.
void setBoardDrag(SceneObject* board, bool on);
}  // namespace level042

}  // namespace kh
