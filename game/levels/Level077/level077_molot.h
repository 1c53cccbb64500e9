#pragma once
// A swinging temple hammer: it clangs when the falling key strikes its head.
#include "engine/core/core.h"

namespace kh {

class Level077Molot : public Component {
public:
    void OnTriggerEnter(SceneObject* other);

    static void describe(TypeBuilder<Level077Molot>& t);
};

}  // namespace kh
