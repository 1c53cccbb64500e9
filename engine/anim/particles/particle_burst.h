#pragma once
// A particle effect: bursts of small pictures that fly out from a point, fall or rise, grow or
// shrink, change colour and fade, then die. Fire and smoke keep emitting while playing.
//
//   ParticleBurst { preset "spark" }                     // the tap effect
//   ParticleBurst { preset "fire"; maxSize 0.3 }         // a preset with one value changed
//
// Presets: "spark" (tap), "smoke", "water", "fire", "sparks", "dust", "confetti". A look value
// left unset (numbers at ParticleBurst::kUnset, count -1, colours with alpha -1, an empty
// picture) takes the preset's value; without a preset, the "spark" look. Particles live in
// world space: moving the emitter does not drag the living ones along. Randomness comes from
// game.random(), so a seeded run repeats exactly. Game time: a paused game freezes them.
// A drawing module reads particles() every frame.
#include <string>
#include <vector>

#include "engine/anim/animation_system.h"
#include "engine/core/core.h"

namespace kh {

struct Particle {
    Vec3 position;  // world
    Vec3 velocity;  // world units per second
    float size = 0;  // world units, the larger side
    Color color;
    float rotation = 0;  // degrees
    float spin = 0;      // degrees per second
    float age = 0;
    float lifetime = 1;
    std::string picture;  // "emoji:✨", "ellipse", ...
};

/// The look of an effect: every value set.
struct ParticleLook {
    int count = 8;              // particles per burst
    float emitRate = 0;         // particles per second while playing; 0: bursts only
    float speed = 2.5f;         // world units per second
    float speedJitter = 0.3f;   // 0..1: speeds vary by this fraction either way
    float direction = 90;       // degrees, 90 = up
    float spread = 360;         // degrees of the cone around direction
    float lifetime = 0.35f;     // seconds
    float lifetimeJitter = 0.2f;
    float gravity = 0;          // world units per second squared, downwards (negative rises)
    float startSize = 0.18f, endSize = 0;
    float maxSize = 1;          // no particle is drawn larger
    float spin = 0;             // degrees per second, either way at random
    Color startColor{1, 1, 0.8f, 1}, endColor{1, 0.9f, 0.4f, 0};
    bool colorful = false;      // each particle a random bright hue (confetti)
    std::string picture = "emoji:✨";

    /// A preset look by name; false when there is none of that name.
    static bool preset(const std::string& name, ParticleLook& out);
};

class ParticleBurst : public Component, public Animated {
public:
    static constexpr float kUnset = -1e30f;

    std::string preset;
    int count = -1;
    float emitRate = kUnset;
    float speed = kUnset;
    float direction = kUnset;
    float spread = kUnset;
    float lifetime = kUnset;
    float gravity = kUnset;
    float startSize = kUnset;
    float endSize = kUnset;
    float maxSize = kUnset;
    Color startColor{-1, -1, -1, -1};
    Color endColor{-1, -1, -1, -1};
    std::string picture;
    bool playOnStart = false;
    int maxParticles = 500;  // a cap, so a runaway rate cannot eat the frame

    /// A burst of `count` particles at the object's world position (a looping effect starts
    /// emitting instead).
    void play();
    /// Stops emitting; living particles live out their time.
    void stop();
    /// A burst of `count` particles at the object's world position.
    void emit();
    /// A burst of `n` particles at the object's world position.
    void emitCount(int n);
    /// A burst of `count` particles at `world`.
    void emitAt(Vec3 world);
    /// Removes every particle at once.
    void clear() { particles_.clear(); }
    /// Emitting, or particles still alive.
    bool isPlaying() const { return emitting_ || !particles_.empty(); }
    bool isEmitting() const { return emitting_; }
    const std::vector<Particle>& particles() const { return particles_; }
    /// The look in use: the preset with the values this component sets over it.
    ParticleLook look() const;

    void animate(float gameDt, float realDt) override;

    static void describe(TypeBuilder<ParticleBurst>& t) {
        t.field("preset", &ParticleBurst::preset)
            .field("count", &ParticleBurst::count)
            .field("emitRate", &ParticleBurst::emitRate)
            .field("speed", &ParticleBurst::speed)
            .field("direction", &ParticleBurst::direction)
            .field("spread", &ParticleBurst::spread)
            .field("lifetime", &ParticleBurst::lifetime)
            .field("gravity", &ParticleBurst::gravity)
            .field("startSize", &ParticleBurst::startSize)
            .field("endSize", &ParticleBurst::endSize)
            .field("maxSize", &ParticleBurst::maxSize)
            .field("startColor", &ParticleBurst::startColor)
            .field("endColor", &ParticleBurst::endColor)
            .field("picture", &ParticleBurst::picture)
            .field("playOnStart", &ParticleBurst::playOnStart)
            .field("maxParticles", &ParticleBurst::maxParticles);
        t.method("play", &ParticleBurst::play)
            .method("stop", &ParticleBurst::stop)
            .method("emit", &ParticleBurst::emit)
            .method("emitAt", &ParticleBurst::emitAt)
            .method("clear", &ParticleBurst::clear);
    }

protected:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onStart() override;

private:
    void spawn(const ParticleLook& look, Vec3 at, int n);

    std::vector<Particle> particles_;
    bool emitting_ = false;
    float emitDebt_ = 0;  // fractional particles owed by the emission rate
};

}  // namespace kh
