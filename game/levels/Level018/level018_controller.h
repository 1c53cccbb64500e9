#pragma once
// The board of coloured balls in front of the door: once every ball has sunk into its cell the
// board slides away and the door opens.
#include <vector>

#include "engine/core/core.h"

namespace kh {

class Level018Controller : public Component {
public:
    std::vector<ObjectRef> arrPoints;  // the balls
    ObjectRef desk;                    // the board

    /// A ball has sunk: when none is left on the board, the board slides away.
    void checkFinish();
    /// The hidden door opens a second later.
    void openDoor();

    static void describe(TypeBuilder<Level018Controller>& t);
};

}  // namespace kh
