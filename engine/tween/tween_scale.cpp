/*
 * Resizes an object from its current local scale; a zero-length start shows the target here, while
 * finishing is left to the next advance.
 */
#include "engine/tween/tween_scale.h"

#include "engine/tween/tween_targets.h"

namespace kh {

TweenScale* TweenScale::Begin(SceneObject& object, float seconds, Vec3 target) {
    auto* t = beginOn<TweenScale>(object, seconds);
    t->from = object.localScale();
    t->to = target;
    if (seconds <= 0) t->sample(1, false);
    return t;
}

void TweenScale::sample(float t, bool) {
    object().setLocalScale(mix(from, to, t));
}

KH_COMPONENT(TweenScale)

}  // namespace kh
