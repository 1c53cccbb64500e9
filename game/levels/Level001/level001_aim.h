#pragma once
// The cowboy's crosshair: it wanders over the street in short random hops until told to stop.
#include "engine/core/core.h"

namespace kh {

class Level001Aim : public Component {
public:
    /// Hops to a random point of the street over 0.5 s, and hops again after 0.5 s, without end.
    void moveAim();
    /// Ends the wandering: the pending hop is cancelled and the crosshair stays where it is.
    void stopMoving();

    static void describe(TypeBuilder<Level001Aim>& t);
};

}  // namespace kh
