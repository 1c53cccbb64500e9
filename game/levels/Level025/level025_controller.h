#pragma once
// The messy storeroom, on the object "Items". The axe breaks open the crate and frees three
// pieces of rubbish, which go down the hole in the floor. With all three gone a shake knocks the
// hatch off the loft; dragged over the hole it drops into place. The mop wipes the stains; the
// door opens when the hole is covered and the last stain is gone, in either order.
#include "engine/core/core.h"

namespace kh {

class Level025Controller : public Component {
public:
    ObjectRef topor1;    // the axe on the wall, as the room shows it
    ObjectRef topor2;    // the axe as an item: its picture shows once it is taken
    ObjectRef box;       // the crate
    ObjectRef boxAudio;
    ObjectRef garbage1;  // the rubbish in the crate: untouchable until the crate is broken
    ObjectRef garbage2;
    ObjectRef garbage3;
    ObjectRef luk;       // the hatch: a sound, a box collider, a drag listener and a shake listener
    ObjectRef clickAudio;

    int garbageInTrumCount = 0;  // rubbish thrown down the hole
    bool isNoBlood = false;      // every stain is wiped
    bool isLukToPos = false;     // the hatch is in place over the hole

    /// The axe is in the bar: the wall shows it gone, the bar shows it.
    void enableToporRenderer();
    /// The axe used on the crate: it breaks and the rubbish can be picked up.
    void toporToBox();
    /// A shake: with all the rubbish gone, the hatch falls off the loft (once).
    void lukToBottom();
    void playSwordAudio();
    void lukTouchDown();
    /// The hatch let go: over the middle of the hole it drops into place.
    void lukTouchUp();
    /// Plays this object's sound; the door opens one second later.
    void openDoor();

    static void describe(TypeBuilder<Level025Controller>& t);
};

}  // namespace kh
