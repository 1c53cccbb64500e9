#pragma once
// The abacus on the classroom wall, on the object "Items". A tap on the board zooms it in (and
// out again); zoomed in, the rows take taps. When every row shows its number of washers on the
// left, the board vanishes and the door opens.
#include <vector>

#include "engine/core/core.h"

namespace kh {

class Level058Controller : public Component {
public:
    std::vector<ObjectRef> rows;  // one per abacus row, each with a Level058Row
    ObjectRef magicAudio;         // plays its chime when it is activated (the abacus is solved)
    ObjectRef desk;               // the board
    ObjectRef deskCollider;       // a collider in front of the board: a tap on it zooms
    ObjectRef deskAudio;          // the clack of washers meeting
    std::vector<int> password;    // for row i, the washers that must stand on the left

    bool isDeskScaled = false;  // true while the board is zoomed in

    /// The clack of washers, one at a time.
    void playDeskAudio();
    /// Compares every row with its entry of `password`; all equal: the abacus is solved.
    void checkFinish();
    /// Zooms the board in or out (a pending step of the zoom is called off first).
    void clickToDesk();
    /// Zoomed in: the board's collider goes behind the rows, so they take the taps.
    void enableDeskCollider();
    /// The solved board shrinks away; the door opening follows.
    void hideDesk();
    /// Plays this object's sound; the door opens 1 s later.
    void openDoor();

    static void describe(TypeBuilder<Level058Controller>& t);

protected:
    void onStart() override;

private:
    /// Sets the world z of `deskCollider` at once, keeping x and y.
    void setDeskColliderZ(float z);

    Vec3 deskStartScale;
    Vec3 deskColliderStartScale;
};

}  // namespace kh
