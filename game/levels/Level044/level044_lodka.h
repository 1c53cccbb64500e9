#pragma once
// The boat on the river bank. Dragged off the bank it slides into the water, rocks there and
// can't be dragged any more; a moment later the Cossack climbs in.
#include "engine/core/core.h"

namespace kh {

class Level044Lodka : public Component {
public:
    ObjectRef kazak1;  // the Cossack waiting on the bank
    ObjectRef kazak2;  // the Cossack sitting in the boat (inactive until he climbs in)

    /// The boat leaves the bank ("lodkaCollider"): it settles in the water.
    void OnTriggerExit(SceneObject* other);
    /// The Cossack climbs from the bank into the boat.
    void kazakToLodka();

    static void describe(TypeBuilder<Level044Lodka>& t);
};

}  // namespace kh
