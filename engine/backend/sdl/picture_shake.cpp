#include "engine/backend/sdl/picture_shake.h"

#include <cmath>

namespace kh {

Vec2 PictureShake::advance(float seconds) {
    if (left_ <= 0) return {0, 0};
    left_ -= seconds > 0 ? seconds : 0;
    if (left_ <= 0) {
        left_ = 0;
        return {0, 0};
    }
    // A quick side-to-side buzz with a little vertical wobble, fading as it ends.
    const float elapsed = kDuration - left_;
    const float fade = left_ / kDuration;
    const float phase = elapsed * 2 * kPi * 30;   // 30 swings a second
    return {std::round(kAmplitude * fade * std::sin(phase)), std::round(kAmplitude * 0.5f * fade * std::cos(phase * 1.3f))};
}

}  // namespace kh
