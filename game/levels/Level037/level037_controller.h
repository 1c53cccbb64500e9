#pragma once
// The hut with the old stove in front of the door, on the object "Items": logs laid on the
// stump, the split firewood put into the stove, and the fire lit there with the burning torch;
// then the stove drives off and the door opens.
#include "engine/core/core.h"

namespace kh {

class Level037Controller : public Component {
public:
    ObjectRef wood;      // the log drawn on the stump ("wood_on_stump"): its sprite shows while one lies there
    ObjectRef woof_part; // the firewood drawn in the stove's mouth
    ObjectRef fire;      // the fire in the stove, grown from nothing
    ObjectRef smoke;     // the smoke from the chimney
    ObjectRef pechka;    // the stove

    /// A log used on the stump: it lies there, unless one lies there already.
    void woodToStump();
    /// The firewood used on the stove: it lies in its mouth.
    void woofToPech();
    /// The burning torch at the firewood in the stove: the fire takes; the stove drives off 1.3 s later.
    void showFire();
    /// The stove drives away from the door; the door opens 3 s later.
    void hidePechka();
    /// Plays this object's sound; the door opens 1 s later.
    void openDoor();

    static void describe(TypeBuilder<Level037Controller>& t);
};

}  // namespace kh
