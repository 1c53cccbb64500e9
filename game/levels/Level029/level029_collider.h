#pragma once
// The hit area at the centre of the rifle's crosshair: it knows whether the cowboy ("CowBoy")
// is in it right now.
#include "engine/core/core.h"

namespace kh {

class Level029Collider : public Component {
public:
    bool isCollision = false;  // the cowboy is inside the area

    void OnTriggerEnter(SceneObject* other);
    void OnTriggerExit(SceneObject* other);

    static void describe(TypeBuilder<Level029Collider>& t);
};

}  // namespace kh
