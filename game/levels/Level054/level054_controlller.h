#pragma once
// The crypt of the skull. A tap on the skull on its high ledge wakes a magic ball over it and
// gives the player seven seconds to drop every stone into the vase on the lift. All in at the
// end: the ball goes out, the full vase sinks into its shaft and lowers the skull's ledge to
// where it can be taken; the skull set into the socket on the door opens it. Otherwise the ball
// sinks back, the stones roll home and the skull can be tapped again.
#include <vector>

#include "engine/core/core.h"

namespace kh {

class Level054Controlller : public Component {
public:
    ObjectRef magicBall;   // the glowing ball over the skull, its sprite hidden while it sleeps
    ObjectRef skull;       // the skull, an item that can't be picked up until the stones are in
    ObjectRef vaza;        // the vase on the lift (its object is "vaza", the stones' trigger)
    ObjectRef magicAudio;  // the chime of the ball
    ObjectRef skullOnDoor; // the skull's socket on the door, dark until the skull is set in
    ObjectRef bottomPart;  // the front wall of the lift shaft, brought in front of the vase as it sinks
    std::vector<ObjectRef> arrStones;  // each with a Level054Stone and a DragListener

    /// A tap on the skull: the ball rises and the seven seconds begin.
    void clickToSkull();
    /// The seven seconds are over: every stone in the vase, or the attempt fails.
    void checkFinish();
    /// The ball sinks back and the stones go home (a failed attempt).
    void disableMagicBall();
    /// The vase sinks into its shaft with the stones and the skull.
    void hideVaza();
    /// The skull used on the door's socket; the door opens a moment later.
    void skullToDoor();
    /// Plays this object's sound; the door opens 1 s later.
    void openDoor();

    static void describe(TypeBuilder<Level054Controlller>& t);

private:
    void setSkullBox(bool on);
    void setBallVisible(bool on);
};

}  // namespace kh
