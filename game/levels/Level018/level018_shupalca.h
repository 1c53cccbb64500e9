#pragma once
// A ball's feeler: a long, thin trigger area that the ball points in the swipe's direction and
// shows for a moment. Whatever it touches on the board (cells and other balls) is an obstacle
// the ball may slide up to.
#include <vector>

#include "engine/core/core.h"

namespace kh {

class Level018Shupalca : public Component {
public:
    /// The obstacles touched since the ball last emptied the list, in the order they were met.
    std::vector<ObjectRef> arrCollisedObjects;

    /// A cell or a ball (its name holds "cell" or a ball's colour) is noted once.
    void OnTriggerEnter(SceneObject* other);

    static void describe(TypeBuilder<Level018Shupalca>& t);
};

}  // namespace kh
