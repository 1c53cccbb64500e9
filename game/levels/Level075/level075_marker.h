#pragma once
// The marker of a held queen's lines (row, column, both diagonals). It rides on the queen as her
// child, but a child's colliders meet things on its own account: what its lines meet or leave is
// told to the queen it is attached to, as if they were hers.
#include "engine/core/core.h"

namespace kh {

class Level075Marker : public Component {
public:
    void OnTriggerEnter(SceneObject* other);
    void OnTriggerExit(SceneObject* other);

    static void describe(TypeBuilder<Level075Marker>& t);
};

}  // namespace kh
