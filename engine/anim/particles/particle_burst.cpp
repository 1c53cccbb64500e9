/*
 * Simulates small particles on the CPU for a drawing module to read. The look is worked out afresh
 * from the preset and the component's own values whenever it is needed, so edited fields take
 * effect at once. Bursts and steady emission both end in spawn, which applies the cap; animate
 * then ages, moves and recolours the particles, drops the dead ones and emits new ones.
 */
#include "engine/anim/particles/particle_burst.h"

#include <algorithm>
#include <cmath>

namespace kh {

// ---------------------------------------------------------------- presets

bool ParticleLook::preset(const std::string& name, ParticleLook& out) {
    // Built in a local and copied out only on success, so an unknown name leaves the caller's look
    // untouched; look() relies on this for its fallback.
    ParticleLook l;  // the defaults are the tap spark
    if (name == "spark" || name.empty()) {
        // the defaults
    } else if (name == "smoke") {
        l.count = 12, l.speed = 0.6f, l.direction = 90, l.spread = 40, l.lifetime = 2, l.gravity = -0.3f;
        l.startSize = 0.4f, l.endSize = 1.2f, l.maxSize = 1.5f, l.spin = 30;
        l.startColor = {0.55f, 0.55f, 0.58f, 0.6f}, l.endColor = {0.7f, 0.7f, 0.72f, 0};
        l.picture = "ellipse";
    } else if (name == "water") {
        l.count = 20, l.speed = 3, l.direction = 90, l.spread = 70, l.lifetime = 0.8f, l.gravity = 9.8f;
        l.startSize = 0.12f, l.endSize = 0.06f;
        l.startColor = {0.35f, 0.6f, 1, 0.9f}, l.endColor = {0.5f, 0.75f, 1, 0.3f};
        l.picture = "ellipse";
    } else if (name == "fire") {
        // A count of 0 with an emit rate means play gives no opening burst, only the steady
        // stream.
        l.count = 0, l.emitRate = 25, l.speed = 1, l.direction = 90, l.spread = 25, l.lifetime = 0.8f;
        l.gravity = -1, l.startSize = 0.45f, l.endSize = 0.1f, l.maxSize = 0.5f;
        l.startColor = {1, 0.75f, 0.2f, 1}, l.endColor = {0.9f, 0.2f, 0.05f, 0};
        l.picture = "emoji:🔥";
    } else if (name == "sparks") {
        l.count = 24, l.speed = 4, l.spread = 360, l.lifetime = 0.6f, l.gravity = 6;
        l.startSize = 0.08f, l.endSize = 0.02f;
        l.startColor = {1, 0.95f, 0.5f, 1}, l.endColor = {1, 0.5f, 0.1f, 0};
        l.picture = "ellipse";
    } else if (name == "dust") {
        l.count = 16, l.speed = 0.8f, l.spread = 360, l.lifetime = 3, l.gravity = 0;
        l.startSize = 0.5f, l.endSize = 1.4f, l.maxSize = 1.5f, l.spin = 20;
        l.startColor = {0.6f, 0.5f, 0.4f, 0.7f}, l.endColor = {0.7f, 0.62f, 0.5f, 0};
        l.picture = "ellipse";
    } else if (name == "confetti") {
        l.count = 40, l.speed = 4, l.direction = 90, l.spread = 70, l.lifetime = 2.5f, l.gravity = 3;
        l.startSize = 0.15f, l.endSize = 0.15f, l.spin = 360, l.colorful = true;
        l.startColor = {1, 1, 1, 1}, l.endColor = {1, 1, 1, 0.8f};
        l.picture = "rect";
    } else {
        return false;
    }
    out = l;
    return true;
}

// ---------------------------------------------------------------- component

ParticleLook ParticleBurst::look() const {
    ParticleLook l;
    ParticleLook::preset(preset, l);  // an unknown name keeps the spark look (logged at creation)
    // An exact comparison works because the marker is assigned, not computed. Negative values
    // cannot mean "unset" here: a negative gravity makes particles rise.
    auto over = [](float& v, float set) {
        if (set != kUnset) v = set;
    };
    if (count >= 0) l.count = count;
    over(l.emitRate, emitRate);
    over(l.speed, speed);
    over(l.direction, direction);
    over(l.spread, spread);
    over(l.lifetime, lifetime);
    over(l.gravity, gravity);
    over(l.startSize, startSize);
    over(l.endSize, endSize);
    over(l.maxSize, maxSize);
    if (startColor.a >= 0) l.startColor = startColor;
    if (endColor.a >= 0) l.endColor = endColor;
    if (!picture.empty()) l.picture = picture;
    l.emitRate = std::max(0.0f, l.emitRate);
    // The floor keeps the division by lifetime in animate away from zero.
    l.lifetime = std::max(0.01f, l.lifetime);
    return l;
}

void ParticleBurst::onCreate() {
    ParticleLook unused;
    if (!ParticleLook::preset(preset, unused))
        logLine("ParticleBurst: unknown preset \"" + preset + "\" on \"" + object().path() + "\", using \"spark\"");
}

void ParticleBurst::onEnable() { AnimationSystem::of(game()).add(*this); }

void ParticleBurst::onDisable() {
    if (auto* s = game().subsystem<AnimationSystem>()) s->remove(*this);
}

void ParticleBurst::onStart() {
    if (playOnStart) play();
}

void ParticleBurst::play() {
    ParticleLook l = look();
    // A look with both a rate and a count does both: it starts emitting and gives one burst now.
    if (l.emitRate > 0) emitting_ = true;
    spawn(l, object().position(), l.count);
}

void ParticleBurst::stop() {
    emitting_ = false;
    // Drops the owed fraction, so a later play starts its emission from nothing.
    emitDebt_ = 0;
}

void ParticleBurst::emit() {
    ParticleLook l = look();
    spawn(l, object().position(), l.count);
}

void ParticleBurst::emitCount(int n) { spawn(look(), object().position(), n); }

void ParticleBurst::emitAt(Vec3 world) {
    ParticleLook l = look();
    spawn(l, world, l.count);
}

void ParticleBurst::spawn(const ParticleLook& l, Vec3 at, int n) {
    Random& rng = game().random("particles");
    // With 490 alive and a cap of 500, a burst of 40 is cut to 10. If the cap was lowered below
    // the living number, nothing spawns and the living stay.
    n = std::min(n, std::max(0, maxParticles - int(particles_.size())));
    for (int i = 0; i < n; ++i) {
        Particle p;
        p.position = at;
        // The spread is centred on the direction: 90 with a spread of 70 gives angles from 55 to
        // 125 degrees.
        float angle = degToRad(l.direction + rng.range(-0.5f, 0.5f) * l.spread);
        float speedNow = l.speed * (1 + rng.range(-1.0f, 1.0f) * l.speedJitter);
        p.velocity = {std::cos(angle) * speedNow, std::sin(angle) * speedNow, 0};
        p.lifetime = l.lifetime * (1 + rng.range(-1.0f, 1.0f) * l.lifetimeJitter);
        // The draws share one named random stream, so adding, dropping or reordering any of them
        // changes what a seeded run shows.
        p.rotation = l.spin != 0 ? rng.range(0.0f, 360.0f) : 0;
        p.spin = l.spin * (rng.value() < 0.5f ? -1 : 1);
        p.size = std::min(l.startSize, l.maxSize);
        p.color = l.startColor;
        if (l.colorful) {
            // A bright hue: one channel full, one low, one anywhere.
            float c[3] = {1, 0.15f, rng.value()};
            // Rotates the three channels: a shift of 1 gives red 0.15, green random and blue 1.
            int shift = rng.range(0, 3);
            p.color = {c[shift % 3], c[(shift + 1) % 3], c[(shift + 2) % 3], l.startColor.a};
        }
        p.picture = l.picture;
        particles_.push_back(std::move(p));
    }
}

void ParticleBurst::animate(float gameDt, float) {
    if (gameDt <= 0) return;
    // Gravity, size and colour come from the current look, so changing them alters living
    // particles too. Velocity, spin, lifetime and picture were fixed at spawn.
    ParticleLook l = look();
    for (auto& p : particles_) {
        p.age += gameDt;
        p.velocity.y -= l.gravity * gameDt;
        p.position += p.velocity * gameDt;
        p.rotation += p.spin * gameDt;
        // Capped because the last step may carry the age past the lifetime before the particle is
        // removed below.
        float t = std::min(1.0f, p.age / p.lifetime);
        p.size = std::min(lerp(l.startSize, l.endSize, t), l.maxSize);
        Color end = l.endColor;
        // A colourful particle keeps its own hue: start and end share its present red, green and
        // blue, so only alpha changes over its life.
        if (l.colorful) end = {p.color.r, p.color.g, p.color.b, l.endColor.a};
        Color start = l.colorful ? Color(p.color.r, p.color.g, p.color.b, l.startColor.a) : l.startColor;
        p.color = lerp(start, end, t);
    }
    particles_.erase(std::remove_if(particles_.begin(), particles_.end(),
                                    [](const Particle& p) { return p.age >= p.lifetime; }),
                     particles_.end());
    // Runs after the dead are removed, so their places under the cap are free, and after the
    // movement loop, so new particles first move next frame.
    if (emitting_ && l.emitRate > 0) {
        // At 25 a second and a step of 0.1, 2.5 are owed: 2 spawn and 0.5 carries over, so the
        // next such step spawns 3. Particles the cap refuses are not owed later.
        emitDebt_ += l.emitRate * gameDt;
        int n = int(emitDebt_);
        emitDebt_ -= float(n);
        spawn(l, object().position(), n);
    }
}

KH_COMPONENT(ParticleBurst)

}  // namespace kh
