#pragma once
// The ball: knocks the key down when it meets it.
#include "engine/core/core.h"

namespace kh {

class Level049Ball : public Component {
public:
    void OnTriggerEnter(SceneObject* other);

    static void describe(TypeBuilder<Level049Ball>& t);
};

}  // namespace kh
