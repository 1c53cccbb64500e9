#pragma once
// The storeroom: a crate stands in the doorway and the door has a keypad beside it. When the
// keypad takes its code it tells this controller ("onOpenDoor"): the crate slides away with a
// chime, and the keypad then opens the door itself.
#include "engine/core/core.h"

namespace kh {

class Level072Controller : public Component {
public:
    ObjectRef box;         // the crate in front of the door
    ObjectRef magicAudio;  // the chime of the solved code

    /// The keypad has opened: the crate slides off to the left.
    void onOpenDoor();

    static void describe(TypeBuilder<Level072Controller>& t);
};

}  // namespace kh
