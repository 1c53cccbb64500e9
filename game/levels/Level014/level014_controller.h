#pragma once
// The flooded cellar, on the object "Items": the hose fitted to the pump carries the water
// away, and once the cellar is pumped dry the door opens.
#include "engine/core/core.h"

namespace kh {

class Level014Controller : public Component {
public:
    ObjectRef hose_part;  // the hose on the pump's spout, shown once fitted

    bool isHoseToPump = false;  // the hose is fitted

    /// The hose used on the pump.
    void showHose();
    /// Plays this object's sound; the door opens 1 s later.
    void openDoor();

    static void describe(TypeBuilder<Level014Controller>& t);
};

}  // namespace kh
