#pragma once
// The barred door, on the object "Items": the shovel is pushed through the door's ring and a
// block of wood is wedged over its handle. The axe knocks the block down; from then on the
// shovel slides freely, but only up and down.
#include "engine/core/core.h"

namespace kh {

class Level027Controller : public Component {
public:
    ObjectRef wood;    // the wedge over the shovel's handle: a sound source and a box collider
    ObjectRef lopata;  // the shovel: a drag listener and a sound source

    /// The axe `go` in the bar: drawn at its bar size, turned edge-on.
    void rotateTopor(SceneObject* go);
    /// The axe released on the wood: a knock and a jolt; "wallToStartRot" follows.
    void axToWood();
    /// The wedge drops to the ground and the shovel is free to slide up and down.
    void wallToStartRot();
    /// The shovel rattles in the ring once the wedge is gone.
    void playBreakAudio();

    static void describe(TypeBuilder<Level027Controller>& t);
};

}  // namespace kh
