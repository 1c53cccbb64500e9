#pragma once
// The boulder before the door, sealed by a lock of stone discs. Each disc turns with the
// finger; when every disc has been set with its mark on the notch above it, the boulder takes
// the discs along and rolls off to the left, and the door opens.
#include <vector>

#include "engine/core/core.h"

namespace kh {

class Level052Controller : public Component {
public:
    std::vector<ObjectRef> arrStoneColliders;  // each disc's mark, with a Level052StoneCollider
    std::vector<ObjectRef> arrStones;          // the discs, each with a Level052Stones and a CircleCollider
    ObjectRef magicAudio;                      // activated when the lock opens: its sound plays on awake
    ObjectRef stone;                           // the boulder

    /// After a disc has been set: with every disc set, the boulder rolls away 1 s later.
    void checkFinish();
    /// The discs go with the boulder, which rolls off to the left turning over.
    void hideStones();
    /// Plays this object's sound; the door opens 1 s later.
    void openDoor();

    static void describe(TypeBuilder<Level052Controller>& t);
};

}  // namespace kh
