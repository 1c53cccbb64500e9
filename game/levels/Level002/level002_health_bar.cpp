#include "game/levels/Level002/level002_health_bar.h"

#include "engine/tween/tweens.h"

namespace kh::level002_health {

namespace {
constexpr float kShrinkSeconds = 0.2f;
}  // namespace

void hit(SceneObject& bar, int hpCountAfter) {
    if (hpCountAfter < 1) return;
    // Dividing by the counter after the hit takes one fifth of the full width each time:
    // 1 - 1/5 = 0.8, 0.8 - 0.8/4 = 0.6, ... down to 0 when the counter reaches 1.
    Vec3 scale = bar.lossyScale();
    tweenScale(bar, {scale.x - scale.x / static_cast<float>(hpCountAfter), scale.y, scale.z}, kShrinkSeconds);
    if (hpCountAfter == kLowAt) tweenColor(bar, kLow, 0);
}

}  // namespace kh::level002_health
