#pragma once
// The door with the painted drum: the door's code is painted on the drum below it, upside down
// until the drum is turned the right way up. When the code lock on the door opens, the drum
// takes the arrow along and rolls away.
#include "engine/core/core.h"

namespace kh {

class Level076Controller : public Component {
public:
    ObjectRef baraban;     // the drum
    ObjectRef strelka;     // the arrow over it
    ObjectRef magicAudio;  // the chime of the solved lock

    /// Told by the code lock when its code is right: the arrow is fixed to the drum, which
    /// leaves half a second later.
    void onOpenDoor();
    /// The drum rolls off to the left.
    void hideBaraban();

    static void describe(TypeBuilder<Level076Controller>& t);
};

}  // namespace kh
