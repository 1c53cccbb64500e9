#pragma once
// The mark on a disc's rim ("stone_collider", a child of the disc): a small trigger area that
// knows whether it touches its notch (the object "collider") and whether its disc has been
// set there.
#include "engine/core/core.h"

namespace kh {

class Level052StoneCollider : public Component {
public:
    bool isCollised = false;  // the mark touches its notch
    bool isNeedPos = false;   // the disc has been let go there and counts as set

    void OnTriggerEnter(SceneObject* other);
    /// Off the notch: no longer touching, and no longer set.
    void OnTriggerExit(SceneObject* other);

    static void describe(TypeBuilder<Level052StoneCollider>& t);
};

}  // namespace kh
