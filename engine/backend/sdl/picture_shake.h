#pragma once
// The desktop stand-in for the phone's vibration: the drawn picture shakes a few pixels.
#include "engine/core/math.h"

namespace kh {

class PictureShake {
public:
    static constexpr float kDuration = 0.2f;    // seconds
    static constexpr float kAmplitude = 6.0f;   // window pixels at the start, fading out

    /// Starts (or restarts) a shake.
    void start() { left_ = kDuration; }
    bool active() const { return left_ > 0; }
    /// Moves the shake on by `seconds` of real time and returns the picture's offset for this
    /// frame; (0, 0) once it is over.
    Vec2 advance(float seconds);

private:
    float left_ = 0;
};

}  // namespace kh
