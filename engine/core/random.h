#pragma once
// The game's one source of random numbers: seedable, so a playscript run repeats exactly.
#include <cstdint>
#include <random>

namespace kh {

class Random {
public:
    explicit Random(uint64_t seed = 1) : engine_(seed) {}
    void seed(uint64_t s) { engine_.seed(s); }
    /// A float in [min, max) (min when the range is empty).
    float range(float min, float max) {
        if (!(max > min)) return min;
        return std::uniform_real_distribution<float>(min, max)(engine_);
    }
    /// An int in [min, maxExclusive) (min when the range is empty).
    int range(int min, int maxExclusive) {
        if (maxExclusive <= min) return min;
        return std::uniform_int_distribution<int>(min, maxExclusive - 1)(engine_);
    }
    float value() { return range(0.0f, 1.0f); }

private:
    std::mt19937_64 engine_;
};

}  // namespace kh
