#pragma once
// One place in the cannonball rack: a trigger area that takes the first ball dropped on it.
#include "engine/core/core.h"

namespace kh {

class Level012CoreCollider : public Component {
public:
    void OnTriggerEnter(SceneObject* other);

    static void describe(TypeBuilder<Level012CoreCollider>& t);
};

}  // namespace kh
