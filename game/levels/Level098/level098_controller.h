#pragma once
// The boathouse: the key hangs on a rope down in a hatch in the floor. A coil of rope hangs
// lashed to the wall; cut loose and played with by the cat, it can be taken and hung on the
// pulley by the hatch. A pull on that rope opens the hatch and hauls the key up.
#include "engine/core/core.h"

namespace kh {

class Level098Controller : public Component {
public:
    ObjectRef ropeLeft;            // the lashing that holds the coil up on the wall
    ObjectRef ropeRulon;           // the coil of rope, down on the floor once cut loose
    ObjectRef ropeRight;           // the rope over the pulley, tied to the hatch's lid
    ObjectRef ropeCenter;          // the rope the key hangs on, down in the hatch
    ObjectRef luke;                // the hatch: animation triggers "openLuk", "closeLuk"
    ObjectRef ropeLeftWithPetlya;  // the loop on the lid's handle (its animation swings it)
    ObjectRef key;                 // the item at the end of ropeCenter
    ObjectRef doorlock;

    /// The knife on the lashing: the coil drops to the floor.
    void knifeToRope();
    /// The coil hung on the pulley: its rope hangs down to the hatch's lid.
    void showRopeRight();
    /// The rope pulled: the hatch opens and the key comes up, free to be taken (once only).
    void openLuke();
    /// The hatch shuts again and the ropes go back where they were.
    void closeLuk();
    /// The key on the lock: the lock goes, the door opens a second later.
    void openDoor();

    static void describe(TypeBuilder<Level098Controller>& t);

protected:
    void onStart() override;

private:
    Vec3 startCenterRopePos;
    Vec3 startRopLeftPos;
    bool luckIsOpen = false;
};

}  // namespace kh
