/*
 * Slides an object from the local position it has when Begin is called; with a positive duration
 * nothing moves until the tweener is advanced.
 */
#include "engine/tween/tween_position.h"

#include "engine/tween/tween_targets.h"

namespace kh {

TweenPosition* TweenPosition::Begin(SceneObject& object, float seconds, Vec3 target) {
    auto* t = beginOn<TweenPosition>(object, seconds);
    t->from = object.localPosition();
    t->to = target;
    if (seconds <= 0) t->sample(1, false);
    return t;
}

void TweenPosition::sample(float t, bool) {
    object().setLocalPosition(mix(from, to, t));
}

KH_COMPONENT(TweenPosition)

}  // namespace kh
