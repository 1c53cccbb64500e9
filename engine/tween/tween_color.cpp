/*
 * Blends all four channels, alpha included, and gives every Tintable the same colour, so a
 * TweenAlpha running on the same object competes for alpha and the later sample wins.
 */
#include "engine/tween/tween_color.h"

#include "engine/tween/tween_system.h"
#include "engine/tween/tween_targets.h"

namespace kh {

TweenColor* TweenColor::Begin(SceneObject& object, float seconds, Color target) {
    auto* t = beginOn<TweenColor>(object, seconds);
    TweenValue v = TweenSystem::read(object, TweenKind::Color);
    t->from = Color(v.v[0], v.v[1], v.v[2], v.v[3]);
    t->to = target;
    if (seconds <= 0) t->sample(1, false);
    return t;
}

void TweenColor::sample(float t, bool) {
    Color c = mix(from, to, t);
    for (auto* tint : object().getAll<Tintable>()) tint->setTint(c);
}

KH_COMPONENT(TweenColor)

}  // namespace kh
