#pragma once
// The maze board of the ball, on "Items". The board lies small on its stand; a tap zooms it in
// (and a tap on its frame zooms it out again). Solved, it slides away and the door opens.
#include "engine/core/core.h"

namespace kh {

class Level056Controller : public Component {
public:
    ObjectRef desk;         // the board; zoomed out it has scale 0.15
    ObjectRef deskCollider; // the board's frame that takes the zoom taps
    ObjectRef ball;         // the ball on the board, with a box collider that is off while zoomed out

    /// Zooms the board in or out.
    void scaleDesk();
    /// The ball meets the cells again once the board is big.
    void enableBallCollider();
    /// The board slides off to the left; the door opens 2 s later.
    void hideDesk();
    /// Plays this object's sound; the door opens 1 s later.
    void openDoor();

    static void describe(TypeBuilder<Level056Controller>& t);

private:
    void setBoxEnabled(ObjectRef& ref, bool on);

    bool isScaled = false;
};

}  // namespace kh
