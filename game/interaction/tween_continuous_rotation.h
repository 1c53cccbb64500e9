#pragma once
// Spins its object by eulerAngles every physics step while `rotate` is set.
#include "engine/core/core.h"

namespace kh {

class TweenContinuousRotation : public Component {
public:
    bool rotate = false;
    Vec3 eulerAngles;  // degrees per physics step, about the object's own axes

    void play() { rotate = true; }
    void stop() { rotate = false; }

    static void describe(TypeBuilder<TweenContinuousRotation>& t);

protected:
    void onPhysicsStep() override;
};

}  // namespace kh
