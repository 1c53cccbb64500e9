#pragma once
// The sensor along one block's track: it keeps the list of what lies on the track (the other
// blocks and the walls at both ends), from which the block finds its nearest neighbours.
#include <vector>

#include "engine/core/core.h"

namespace kh {

class Level021Collider : public Component {
public:
    /// What lies on the track now, other sensors ("collider" in the name) left out.
    std::vector<ObjectRef> colideObj;

    void OnTriggerEnter(SceneObject* other);
    void OnTriggerExit(SceneObject* other);

    static void describe(TypeBuilder<Level021Collider>& t);

protected:
    void onStart() override;
};

}  // namespace kh
