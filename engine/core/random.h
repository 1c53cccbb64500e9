#pragma once
// Random numbers the game can repeat. Every use draws from a named stream of its own (a
// component class, an effect), seeded from the scene and the stream's name when the scene
// loads, so a cosmetic change (one more spark) never moves what a puzzle does. The generator
// and the distributions are written here: the standard library's distributions differ between
// library versions, and a playscript must run the same everywhere.
#include <cstdint>
#include <string_view>

namespace kh {

class Random {
public:
    explicit Random(uint64_t seed = 1) { this->seed(seed); }
    void seed(uint64_t s) { state_ = s; }
    /// The next 64 random bits (splitmix64).
    uint64_t next() {
        uint64_t z = (state_ += 0x9e3779b97f4a7c15ull);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
        return z ^ (z >> 31);
    }
    /// A float in [0, 1).
    float value() { return float(next() >> 40) * (1.0f / 16777216.0f); }
    /// A float in [min, max) (min when the range is empty).
    float range(float min, float max) {
        if (!(max > min)) return min;
        const float v = min + (max - min) * value();
        return v < max ? v : min;
    }
    /// An int in [min, maxExclusive) (min when the range is empty).
    int range(int min, int maxExclusive) {
        if (maxExclusive <= min) return min;
        const uint64_t span = uint64_t(int64_t(maxExclusive) - int64_t(min));
        return int(int64_t(min) + int64_t((next() >> 32) * span >> 32));
    }

    /// The seed of stream `stream` in scene `scene` under the run's seed `runSeed`.
    static uint64_t streamSeed(uint64_t runSeed, std::string_view scene, std::string_view stream) {
        uint64_t h = 0xcbf29ce484222325ull;  // FNV-1a over "scene\0stream"
        auto mix = [&h](std::string_view s) {
            for (unsigned char c : s) h = (h ^ c) * 0x100000001b3ull;
        };
        mix(scene);
        h = (h ^ 0) * 0x100000001b3ull;
        mix(stream);
        return h ^ (runSeed * 0x9e3779b97f4a7c15ull);
    }

private:
    uint64_t state_ = 1;
};

}  // namespace kh
