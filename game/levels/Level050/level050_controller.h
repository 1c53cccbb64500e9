#pragma once
// The snake's scaffold: three stones thrown up onto it bring it down, and the snake with it.
#include <string>
#include <vector>

#include "engine/core/core.h"

namespace kh {

class Level050Controller : public Component {
public:
    ObjectRef stone1, stone2, stone3;
    ObjectRef boomAudio;
    ObjectRef smoke;   // the dust cloud of the collapse, with a child "smoke2"
    ObjectRef scaffold;
    ObjectRef snake;
    ObjectRef yasik;   // the crate the snake lies on; its Animator shakes on "shake"
    std::vector<ObjectRef> arrStones;

    /// The snake hisses and its crate shakes.
    void clickToSnake();
    /// True once all three stones lie at one height (on the scaffold): they become its load.
    bool checkFinish();
    /// On: every stone answers; off: all but the stone called `name`.
    void enableStoneCollider(bool on, const std::string& name);
    /// Plays this object's sound; the door opens 1 s later.
    void openDoor();

    static void describe(TypeBuilder<Level050Controller>& t);
};

}  // namespace kh
