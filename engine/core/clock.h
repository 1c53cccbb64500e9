#pragma once
// The game clock: frame time, game time under a time scale, and real (unscaled) time.
#include <cstdint>

namespace kh {

class Clock {
public:
    /// Seconds of the current frame before scaling (fixed 1/60 in headless runs).
    float unscaledDeltaTime() const { return unscaledDelta_; }
    /// Seconds of game time the current frame advanced (frame time x time scale).
    float deltaTime() const { return unscaledDelta_ * timeScale_; }
    /// Game time since the start (stands still while the time scale is 0).
    double time() const { return time_; }
    double unscaledTime() const { return unscaledTime_; }
    float timeScale() const { return timeScale_; }
    /// 0 pauses everything that follows game time: delayed calls, physics, game-time tweens.
    void setTimeScale(float s) { timeScale_ = s < 0 ? 0 : s; }
    uint64_t frameCount() const { return frames_; }

    /// The game's fixed physics step in seconds of game time.
    static constexpr float kPhysicsStep = 0.02f;
    /// The physics step in use: kPhysicsStep unless a run chose another (a benchmark that
    /// steps once per 1/60 s frame).
    float physicsStep() const { return physicsStep_; }
    void setPhysicsStep(float seconds) {
        if (seconds > 0) physicsStep_ = seconds;
    }

    void beginFrame(float unscaledDelta) {
        unscaledDelta_ = unscaledDelta;
        unscaledTime_ += unscaledDelta;
        time_ += double(unscaledDelta) * timeScale_;
        ++frames_;
    }

private:
    float unscaledDelta_ = 0;
    float timeScale_ = 1;
    float physicsStep_ = kPhysicsStep;
    double time_ = 0;
    double unscaledTime_ = 0;
    uint64_t frames_ = 0;
};

}  // namespace kh
