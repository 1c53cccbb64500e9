#pragma once
// The monkey: a long run of random input on whatever scene is current (taps, often on objects,
// drags, swipes, keys, held arrows and tilts, a few frames apart), the same run for the same seed.
// It plays on through scene changes and after the game asks to quit; only a crash ends it early.
#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <string_view>

namespace kh {

class Game;

class Monkey {
public:
    static constexpr int kDefaultEvents = 500;

    /// "SEED" or "SEED:EVENTS" (SEED 0..4294967295, EVENTS 1 or more); nothing when malformed.
    static std::optional<Monkey> fromText(std::string_view text);

    Monkey(uint32_t seed, int events) : seed_(seed), events_(events), rng_(seed) {}

    struct Summary {
        int events = 0;           // events played
        int quitAtEvent = -1;     // the event during which the game asked to quit, or -1
        int sceneChanges = 0;
    };
    /// Plays every event on `game` (which needs an Input).
    Summary run(Game& game);

    /// Receives each event as a playscript command, before it is played (for logs and tests).
    void setTrace(std::function<void(const std::string& command)> trace) { trace_ = std::move(trace); }

    uint32_t seed() const { return seed_; }
    int events() const { return events_; }

private:
    std::string nextEvent(Game& game);
    int below(int n) { return int(rng_() % uint32_t(n)); }
    float between(float lo, float hi) { return lo + (hi - lo) * float(rng_() >> 8) / float(1u << 24); }
    std::string randomPoint(Game& game);

    uint32_t seed_;
    int events_;
    std::mt19937 rng_;
    std::function<void(const std::string&)> trace_;
};

}  // namespace kh
