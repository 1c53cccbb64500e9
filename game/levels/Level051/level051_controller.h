#pragma once
// The overgrown temple gate. A stone block in the wall hides the sword: each shake of the phone
// shoves the block half a step to the right (at most one shove every half second), and after
// the third the sword behind it can be taken. The sword cuts the three bushes that cover the
// door, front one first; the last cut opens the door.
#include "engine/core/core.h"

namespace kh {

class Level051Controller : public Component {
public:
    ObjectRef block;         // the stone block, with a ShakeListener and its grinding sound
    ObjectRef sword;         // the sword item behind the block, untouchable until it is free
    ObjectRef kust1;         // the bushes over the door ("kust_1" at the back ...
    ObjectRef kust2;
    ObjectRef kust3;         // ... "kust_3" in front, the only one touchable at the start)
    ObjectRef toolboxAudio;  // the chime of the door opening
    ObjectRef kustAudio;     // the swish of a cut

    /// A tap on an item lying askew: it stands upright.
    void onSwordClick(SceneObject* item);
    /// One shake: the block slides 0.5 to the right; the shake listener rests half a second.
    void moveBlock();
    /// The rested shake listener listens again.
    void enableShakeListener();
    /// The sword used on a bush: that bush goes and the one behind it can be cut.
    void swordToKust(SceneObject* kust);
    /// The chime; the door opens 1 s later.
    void openDoor();

    static void describe(TypeBuilder<Level051Controller>& t);

private:
    void setBoxEnabled(ObjectRef& ref, bool on);

    int blockMovingCount = 0;
};

}  // namespace kh
