/*
 * Turns an object by blending wrapped Euler angles: a target of -90 becomes 270, so from 0 it
 * turns forward through 270 degrees, not back through 90.
 */
#include "engine/tween/tween_rotation.h"

#include "engine/tween/tween_targets.h"

namespace kh {

TweenRotation* TweenRotation::Begin(SceneObject& object, float seconds, Vec3 target) {
    auto* t = beginOn<TweenRotation>(object, seconds);
    t->from = wrapDegrees360(object.localRotation());
    t->to = wrapDegrees360(target);  // both ends 0..360: 0 -> 300 turns through 300 degrees
    if (seconds <= 0) t->sample(1, false);
    return t;
}

void TweenRotation::sample(float t, bool) {
    object().setLocalRotation(mix(from, to, t));
}

KH_COMPONENT(TweenRotation)

}  // namespace kh
