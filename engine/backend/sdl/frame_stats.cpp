/*
 * Keeps the latest frame times in a ring with a running sum, so an average needs no loop.
 */
#include "engine/backend/sdl/frame_stats.h"

#include <cmath>
#include <cstdio>

namespace kh {

void FrameStats::add(float seconds) {
    // Negated so that NaN, which fails the comparison, also becomes 0.
    if (!(seconds > 0)) seconds = 0;
    // Once the ring is full, next_ is at the oldest time, which leaves the sum before being
    // overwritten.
    if (count_ == kWindow) sum_ -= times_[size_t(next_)];
    else ++count_;
    times_[size_t(next_)] = seconds;
    sum_ += seconds;
    next_ = (next_ + 1) % kWindow;
    if (next_ == 0) {
        // Re-add from scratch once a round so rounding errors of the running sum cannot build up.
        sum_ = 0;
        for (int i = 0; i < count_; ++i) sum_ += times_[size_t(i)];
    }
}

float FrameStats::averageSeconds() const { return count_ == 0 ? 0.0f : float(sum_ / count_); }

float FrameStats::framesPerSecond() const {
    const float mean = averageSeconds();
    return mean > 0 ? 1.0f / mean : 0.0f;
}

std::string FrameStats::text() const {
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%.0f fps  %.1f ms", double(framesPerSecond()),
                  double(averageSeconds()) * 1000.0);
    return buffer;
}

}  // namespace kh
