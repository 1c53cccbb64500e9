#pragma once
// The schoolroom: the door has a code lock, and the sums on the blackboard beside it give the
// code. A tap brings the blackboard up close and another puts it back; once the lock has opened
// the door, the board goes back to the wall for good.
#include "engine/core/core.h"

namespace kh {

class Level093Controller : public Component {
public:
    ObjectRef desk;  // the blackboard: a sprite and a box collider

    /// The blackboard up close, or back on the wall.
    void scaleDesk();
    /// Told by the code lock when the code is right: the board goes back and takes no more taps.
    void onOpenDoor();

    static void describe(TypeBuilder<Level093Controller>& t);

protected:
    void onStart() override;

private:
    void deskBack();

    bool isScaled = false;
    Vec3 startScale;
    Vec3 startPos;
};

}  // namespace kh
