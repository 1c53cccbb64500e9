#pragma once
// The mill sluice: two levers open the door, but only pulled together. The right one is chained
// (the pliers cut the chain); a branch of the fallen tree jams the left one (three blows of the
// axe cut it away).
#include "engine/core/core.h"

namespace kh {

class Level045Controller : public Component {
public:
    ObjectRef topor;       // the axe stuck in the stump
    ObjectRef treePart;    // the branch over the left lever
    ObjectRef chain;       // the chain round the right lever
    ObjectRef chainAudio;  // the chain falling (plays when shown)
    ObjectRef leverLeft;   // each lever with a Level045Lever and an Animator
    ObjectRef leverRight;

    /// The pliers on the chain: it falls off and the right lever can be pulled.
    void kusachkiToChain();
    /// A tap on the axe pulls it out of the stump straight.
    void clickToTopor();
    /// An axe blow on the branch; the third cuts it away and frees the left lever.
    void toporToWood();
    /// The branch swings back after a blow.
    void treeToStartRot();

    static void describe(TypeBuilder<Level045Controller>& t);

private:
    int toportowoodCount = 0;  // axe blows so far
};

}  // namespace kh
