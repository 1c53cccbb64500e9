#pragma once
// How a tween's progress (0..1 of its time) becomes progress of its value.
#include <cmath>

#include "engine/core/field_codec.h"

namespace kh {

enum class Easing { Linear, EaseInOut, SineInOut };
KH_ENUM_NAMES(Easing, "Linear", "EaseInOut", "SineInOut");

/// The eased progress for linear time progress `t` (clamped to 0..1).
inline float applyEasing(Easing e, float t) {
    t = t < 0 ? 0 : (t > 1 ? 1 : t);
    if (e == Easing::EaseInOut) return t * t * (3 - 2 * t);  // smoothstep: slow start, slow end
    if (e == Easing::SineInOut) return -0.5f * (std::cos(kPi * t) - 1);  // half a cosine wave
    return t;
}

/// An angle in degrees brought into 0..360; values already in 0..360 (360 included) stay as they
/// are, so a tween written "to 360" still makes the full turn.
inline float wrapDegrees360(float deg) {
    if (deg >= 0 && deg <= 360) return deg;
    float w = std::fmod(deg, 360.0f);
    if (w < 0) w += 360.0f;
    if (w >= 360.0f) w = 0;
    return w;
}

inline Vec3 wrapDegrees360(Vec3 euler) {
    return {wrapDegrees360(euler.x), wrapDegrees360(euler.y), wrapDegrees360(euler.z)};
}

}  // namespace kh
