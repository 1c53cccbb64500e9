#pragma once
// The marked spot under the street lamp: it knows whether the thief is standing on it.
#include "engine/core/core.h"

namespace kh {

class Level080Point : public Component {
public:
    bool isCollised = false;  // the thief ("vorb") is inside the trigger area

    void OnTriggerEnter(SceneObject* other);
    void OnTriggerExit(SceneObject* other);

    static void describe(TypeBuilder<Level080Point>& t);
};

}  // namespace kh
