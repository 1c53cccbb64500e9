#pragma once
// The raft on the river bank, on the object "Items": once the plank stands high enough the
// knots stop answering and the door opens.
#include "engine/core/core.h"

namespace kh {

class Level047Controller : public Component {
public:
    ObjectRef uzelLeft;   // the left knot
    ObjectRef uzelRight;  // the right knot

    /// Both knots stop answering; "openDoor" 0.5 s later.
    void open();
    /// Plays this object's sound; the door opens 1 s later.
    void openDoor();

    static void describe(TypeBuilder<Level047Controller>& t);
};

}  // namespace kh
