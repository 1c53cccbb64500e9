#pragma once
// The frame rate readout: frame times averaged over the latest frames.
#include <array>
#include <string>

namespace kh {

class FrameStats {
public:
    static constexpr int kWindow = 60;   // frames averaged

    /// Records one frame that took `seconds` (negative or NaN counts as 0).
    void add(float seconds);
    /// The mean frame time of the latest frames, in seconds; 0 before any frame.
    float averageSeconds() const;
    /// Frames a second at that mean; 0 before any frame.
    float framesPerSecond() const;
    int samples() const { return count_; }
    /// The readout, e.g. "60 fps  16.7 ms".
    std::string text() const;

private:
    std::array<float, kWindow> times_{};
    int next_ = 0;
    int count_ = 0;
    double sum_ = 0;
};

}  // namespace kh
