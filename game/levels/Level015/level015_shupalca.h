#pragma once
// The feeler of the ball: a long thin trigger area pointing the way the ball is about to roll.
// While it is out it gathers the blocks (objects whose name contains "button") in that line.
#include <vector>

#include "engine/core/core.h"

namespace kh {

class Level015Shupalca : public Component {
public:
    std::vector<ObjectRef> arrButtons;  // the blocks met since the last move

    void OnTriggerEnter(SceneObject* other);

    static void describe(TypeBuilder<Level015Shupalca>& t);
};

}  // namespace kh
