/*
 * Fades all Tintables of an object together: the first one supplies the starting alpha, and each
 * sample rewrites alpha alone, so every component keeps its own red, green and blue.
 */
#include "engine/tween/tween_alpha.h"

#include "engine/tween/tween_system.h"
#include "engine/tween/tween_targets.h"

namespace kh {

TweenAlpha* TweenAlpha::Begin(SceneObject& object, float seconds, float target) {
    auto* t = beginOn<TweenAlpha>(object, seconds);
    TweenValue v = TweenSystem::read(object, TweenKind::Alpha);
    t->from = v.v[0];
    t->to = target;
    if (seconds <= 0) t->sample(1, false);
    return t;
}

void TweenAlpha::sample(float t, bool) {
    float a = mix(from, to, t);
    for (auto* tint : object().getAll<Tintable>()) {
        Color c = tint->tint();
        c.a = a;
        tint->setTint(c);
    }
}

KH_COMPONENT(TweenAlpha)

}  // namespace kh
