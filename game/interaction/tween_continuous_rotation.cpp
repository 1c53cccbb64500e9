/*
 * Adds a fixed Euler step to the object's local rotation on each physics step while switched on.
 */
#include "game/interaction/tween_continuous_rotation.h"

namespace kh {

void TweenContinuousRotation::onPhysicsStep() {
    // The sum is per axis: a z step of 2 takes a rotation of 0 to 2, 4, then 6 degrees after three
    // steps.
    if (rotate) object().setLocalRotation(object().localRotation() + eulerAngles);
}

void TweenContinuousRotation::describe(TypeBuilder<TweenContinuousRotation>& t) {
    t.field("rotate", &TweenContinuousRotation::rotate).field("eulerAngles", &TweenContinuousRotation::eulerAngles);
    t.method("play", &TweenContinuousRotation::play).method("stop", &TweenContinuousRotation::stop);
}

KH_COMPONENT(TweenContinuousRotation)

}  // namespace kh
