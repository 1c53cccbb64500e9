#pragma once
// The place where the jammed windmill blades knock the branch: each knock shakes the branch.
#include "engine/core/core.h"

namespace kh {

class Level034TreeCollider : public Component {
public:
    ObjectRef treePart;  // the branch: an Animator with the trigger "rotate"

    /// The blades' collider ("bladescollider") entered the area: the branch shakes.
    void OnTriggerEnter(SceneObject* other);

    static void describe(TypeBuilder<Level034TreeCollider>& t);
};

}  // namespace kh
