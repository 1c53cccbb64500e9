#pragma once
// Puts the item that is being released from the bar back into the scene at a set place (an
// event-list target of listeners and level scripts).
#include "engine/core/core.h"

namespace kh {

class EntityPutInPosition : public Component {
public:
    Vec3 position;  // where the item stands in the scene (it is at the top level then)

    /// Takes the released item out of the bar, puts it at `position` and shows it.
    void execute();
    void removeFromInventoryInPossition();

    static void describe(TypeBuilder<EntityPutInPosition>& t);

private:
    ObjectRef entity;
};

}  // namespace kh
