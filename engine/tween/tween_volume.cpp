/*
 * Drives every VolumeControl of an object to one shared level that starts from the first one's
 * volume, so sources with differing volumes become equal at the first sample.
 */
#include "engine/tween/tween_volume.h"

#include "engine/tween/tween_system.h"
#include "engine/tween/tween_targets.h"

namespace kh {

TweenVolume* TweenVolume::Begin(SceneObject& object, float seconds, float target) {
    auto* t = beginOn<TweenVolume>(object, seconds);
    TweenValue v = TweenSystem::read(object, TweenKind::Volume);
    t->from = v.v[0];
    t->to = target;
    if (seconds <= 0) t->sample(1, false);
    return t;
}

void TweenVolume::sample(float t, bool) {
    float v = mix(from, to, t);
    for (auto* s : object().getAll<VolumeControl>()) s->setVolume(v);
}

KH_COMPONENT(TweenVolume)

}  // namespace kh
