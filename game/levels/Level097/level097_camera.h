#pragma once
// The camera lying on the bench. A DragListener on the same object moves it; brought over the
// bag (which can be reached once the car has gone) it settles on it, and stays there.
#include "engine/core/core.h"

namespace kh {

class Level097Camera : public Component {
public:
    void OnTriggerEnter(SceneObject* other);

    static void describe(TypeBuilder<Level097Camera>& t);
};

}  // namespace kh
