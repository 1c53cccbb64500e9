/*
 * Renders a parameter set into audio samples. synthesize() first forces the parameters into
 * workable ranges, then renderHits() builds each hit from oscillator, overtones, noise, envelope
 * and filter, and the result is brought to a common loudness, limited and faded at its edges.
 * synthFrames() goes through the same ranges and layout without rendering, so the length it gives
 * is that of the clip.
 */
#include "engine/audio/synth.h"

#include <algorithm>
#include <cmath>

namespace kh {

namespace {

constexpr int kRate = 44100;
constexpr double kTwoPi = 6.283185307179586;
// Edge fade of every clip, on top of the envelope, so that no clip starts or stops on a step.
constexpr double kEdgeFadeSeconds = 0.002;
constexpr float kLimiterKnee = 0.7f;

// Small integer generator: the same seed gives the same noise on every platform and library.
class NoiseSource {
public:
    // The shifts and xors below turn a zero state into zero forever, so seed 0 is replaced by a
    // fixed non-zero one.
    explicit NoiseSource(uint32_t seed) : state_(seed ? seed : 0x9e3779b9u) {}
    /// A value in -1..1.
    float next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        // The upper 24 bits fit a float exactly; divided by 2^23 they give 0 to just under 2, and
        // minus 1 that is -1 to just under 1.
        return static_cast<float>(state_ >> 8) / static_cast<float>(1u << 23) - 1.0f;
    }
    /// A value in 0..1.
    float unit() { return 0.5f * (next() + 1.0f); }

private:
    uint32_t state_;
};

// phase counts periods, from 0 to 1. The offsets make triangle and saw start at zero as the sine
// does: 1 - 4 * |0.75 - 0.5| = 0 and 2 * 0.5 - 1 = 0.
double oscillator(Waveform wave, double phase) {
    switch (wave) {
        case Waveform::Sine: return std::sin(kTwoPi * phase);
        case Waveform::Square: return phase < 0.5 ? 1.0 : -1.0;
        case Waveform::Triangle: return 1.0 - 4.0 * std::fabs(std::fmod(phase + 0.75, 1.0) - 0.5);
        case Waveform::Saw: return 2.0 * std::fmod(phase + 0.5, 1.0) - 1.0;
        case Waveform::Noise: return 0.0;  // handled by the caller
    }
    return 0.0;
}

// Pitch at fraction u (0..1) of a hit: exponential slides, optionally through a middle pitch.
double slideFrequency(const SynthParams& p, double u) {
    const double start = p.frequency;
    const double end = p.endFrequency > 0 ? p.endFrequency : p.frequency;
    if (p.midFrequency > 0) {
        // Kept off 0 and 1, since both parts of the slide divide by their share of the hit.
        const double at = std::clamp(p.midAt, 0.01, 0.99);
        if (u < at) return start * std::pow(p.midFrequency / start, u / at);
        return p.midFrequency * std::pow(end / p.midFrequency, (u - at) / (1.0 - at));
    }
    // Equal steps of u change the pitch by equal factors: from 400 to 100 Hz, the middle is 400 *
    // 0.25^0.5 = 200 Hz.
    return start * std::pow(end / start, u);
}

double envelope(const SynthParams& p, double t) {
    double attack = std::max(0.0, p.attack);
    double release = std::max(0.0, p.release);
    if (attack + release > p.duration) {  // squeeze both into a short hit
        // An attack of 0.3 s and a release of 0.1 s in a 0.2 s hit are scaled by 0.5 to 0.15 and
        // 0.05, so they meet without overlapping.
        const double scale = p.duration / (attack + release);
        attack *= scale;
        release *= scale;
    }
    double level = 1.0;
    if (attack > 0 && t < attack) level = t / attack;
    if (p.decay > 0 && t > attack) level *= std::exp(-(t - attack) / p.decay);
    const double left = p.duration - t;
    if (release > 0 && left < release) level *= std::max(0.0, left / release);
    return level;
}

// One-pole low-pass coefficient for the 0..1 "lowpass" amount (0: ~18 kHz, 1: ~90 Hz).
double lowpassCoefficient(double amount) {
    // With a coefficient of 1 each filter stage copies its input, so amount 0 leaves the sound
    // unfiltered.
    if (amount <= 0) return 1.0;
    const double cutoff = 18000.0 * std::pow(0.005, std::clamp(amount, 0.0, 1.0));
    return 1.0 - std::exp(-kTwoPi * cutoff / kRate);
}

// How a clip's frames fall into hits and gaps.
struct HitLayout {
    int hitFrames, gapFrames, hits;
    size_t frames() const {
        return static_cast<size_t>(hits) * hitFrames + static_cast<size_t>(hits - 1) * gapFrames;
    }
};

// At least one hit of one frame, which also keeps hits - 1 in frames() from going negative before
// its cast to size_t.
HitLayout hitLayout(const SynthParams& p) {
    return {std::max(1, static_cast<int>(std::lround(p.duration * kRate))),
            std::max(0, static_cast<int>(std::lround(p.gap * kRate))), std::max(1, p.repeat)};
}

// Phases start anew with each hit, while the generator and the filter run on, so repeats get
// different noise and the tail of one hit carries into the next.
void renderHits(const SynthParams& p, std::vector<float>& out) {
    NoiseSource rng(p.seed);
    const auto [hitFrames, gapFrames, hits] = hitLayout(p);
    const int overtones = std::clamp(p.overtoneCount, 0, kMaxOvertones);
    const double lp = lowpassCoefficient(p.lowpass);
    const int crackleFrames = kRate / 250;  // a new crackle level every 4 ms
    out.assign(hitLayout(p).frames(), 0.0f);

    double filter1 = 0, filter2 = 0;
    // Counts through all hits and gaps. The loops must add up to HitLayout::frames(), the size
    // given to out, so the last hit writes no gap.
    size_t at = 0;
    for (int hit = 0; hit < hits; ++hit) {
        // repeatPitch is in semitones per repeat: with 12, the third hit plays at 2^(2 * 12 / 12)
        // = 4 times the pitch.
        const double pitchFactor = std::pow(2.0, hit * p.repeatPitch / 12.0);
        double phase = 0;
        std::array<double, kMaxOvertones> overtonePhase{};
        double held = rng.next();  // the sample-and-hold value of pitched noise
        double crackleLevel = 1.0;
        for (int i = 0; i < hitFrames; ++i, ++at) {
            const double t = static_cast<double>(i) / kRate;
            double freq = slideFrequency(p, static_cast<double>(i) / hitFrames) * pitchFactor;
            if (p.vibratoRate > 0 && p.vibratoDepth > 0)
                freq *= std::pow(2.0, p.vibratoDepth * std::sin(kTwoPi * p.vibratoRate * t) / 12.0);
            const double step = freq / kRate;
            const double env = envelope(p, t);

            double tone;
            if (p.wave == Waveform::Noise) {
                // Pitched noise: a new random value twice per period, so the pitch colours it.
                const double before = phase;
                phase = std::fmod(phase + step, 1.0);
                // The first test catches the wrap at the end of a period, the second the crossing
                // of its middle.
                if (phase < before || (before < 0.5 && phase >= 0.5)) held = rng.next();
                tone = held;
            } else {
                tone = oscillator(p.wave, phase);
                for (int k = 0; k < overtones; ++k) {
                    // tone is multiplied by env again further down, so an overtone of ratio 3
                    // fades as env squared, and one of ratio 1 or less as env itself.
                    const double ratio = p.overtones[static_cast<size_t>(k)];
                    // Higher partials fade sooner, as they do on struck things.
                    const double partialEnv = std::pow(env, std::max(0.0, ratio - 1.0) * 0.5);
                    tone += std::pow(0.6, k + 1) * partialEnv * oscillator(p.wave, overtonePhase[static_cast<size_t>(k)]);
                    overtonePhase[static_cast<size_t>(k)] = std::fmod(overtonePhase[static_cast<size_t>(k)] + step * ratio, 1.0);
                }
                phase = std::fmod(phase + step, 1.0);
            }
            if (p.noise > 0) tone = (1.0 - p.noise) * tone + p.noise * rng.next();

            double level = env;
            if (p.tremoloRate > 0 && p.tremoloDepth > 0)
                level *= 1.0 - p.tremoloDepth * 0.5 * (1.0 - std::cos(kTwoPi * p.tremoloRate * t));
            if (p.crackle > 0) {
                if (i % crackleFrames == 0) {
                    // At crackle 1 about a quarter of the blocks pop at 1 to 3 times the level,
                    // and the others drop to 0.2 of it.
                    const bool pop = rng.unit() < 0.25f * p.crackle;
                    crackleLevel = pop ? 1.0 + 2.0 * rng.unit() : 1.0 - 0.8 * p.crackle;
                }
                level *= crackleLevel;
            }

            // Two equal stages in series cut the highs twice as steeply as one would.
            filter1 += lp * (tone * level - filter1);
            filter2 += lp * (filter1 - filter2);
            out[at] = static_cast<float>(filter2);
        }
        // The filter rings on through the gap.
        for (int i = 0; i < gapFrames && hit + 1 < hits; ++i, ++at) {
            filter1 += lp * (0.0 - filter1);
            filter2 += lp * (filter1 - filter2);
            out[at] = static_cast<float>(filter2);
        }
    }
}

// Fades 88 frames at each end (0.002 * 44100, rounded down), or half of a shorter clip so that the
// fades do not overlap. The first and last samples become zero; below two samples nothing is
// changed.
void fadeEdges(std::vector<float>& samples) {
    const size_t fade = std::min(samples.size() / 2, static_cast<size_t>(kEdgeFadeSeconds * kRate));
    for (size_t i = 0; i < fade; ++i) {
        const float g = static_cast<float>(i) / static_cast<float>(fade);
        samples[i] *= g;
        samples[samples.size() - 1 - i] *= g;
    }
}

}  // namespace

// The match is exact, capitals included; on false, out keeps its value.
bool waveformFromName(std::string_view name, Waveform& out) {
    struct Entry {
        std::string_view name;
        Waveform wave;
    };
    static constexpr Entry kNames[] = {{"sine", Waveform::Sine},
                                       {"square", Waveform::Square},
                                       {"triangle", Waveform::Triangle},
                                       {"saw", Waveform::Saw},
                                       {"noise", Waveform::Noise}};
    for (const auto& entry : kNames) {
        if (entry.name == name) {
            out = entry.wave;
            return true;
        }
    }
    return false;
}

// Bends levels above the knee towards the ceiling, which must be higher than the knee. With knee
// 0.7 and ceiling 1, an input of 1 gives 0.7 + 0.3 * tanh(1), about 0.93. The slope is 1 at the
// knee, so the curve has no corner there.
float softLimit(float x, float knee, float ceiling) {
    const float magnitude = std::fabs(x);
    if (magnitude <= knee) return x;
    const float room = ceiling - knee;
    const float bent = knee + room * std::tanh((magnitude - knee) / room);
    return x < 0 ? -bent : bent;
}

// Measures the loudest 50 ms, so that gaps and long tails do not make a clip count as quieter. The
// sum slides along, adding the newest square and dropping the oldest; a shorter clip is measured
// whole.
double shortTermRms(const AudioClip& clip) {
    const auto& s = clip.samples;
    if (s.empty()) return 0.0;
    const size_t window = std::min(s.size(), static_cast<size_t>(std::max(1, clip.sampleRate / 20)));
    double sum = 0;
    for (size_t i = 0; i < window; ++i) sum += static_cast<double>(s[i]) * s[i];
    double best = sum;
    for (size_t i = window; i < s.size(); ++i) {
        sum += static_cast<double>(s[i]) * s[i] - static_cast<double>(s[i - window]) * s[i - window];
        best = std::max(best, sum);
    }
    return std::sqrt(std::max(0.0, best) / static_cast<double>(window));
}

float peakLevel(const AudioClip& clip) {
    float peak = 0;
    for (float v : clip.samples) peak = std::max(peak, std::fabs(v));
    return peak;
}

namespace {

// Callers validate; still, a stray NaN or infinity must not poison the whole clip.
SynthParams sanitized(const SynthParams& params) {
    SynthParams p = params;
    for (double* value : {&p.frequency, &p.endFrequency, &p.midFrequency, &p.midAt, &p.duration, &p.attack,
                          &p.decay, &p.release, &p.vibratoRate, &p.vibratoDepth, &p.tremoloRate, &p.tremoloDepth,
                          &p.noise, &p.lowpass, &p.crackle, &p.gap, &p.repeatPitch, &p.volume})
        if (!std::isfinite(*value)) *value = 0;
    for (double& ratio : p.overtones)
        if (!std::isfinite(ratio) || ratio <= 0) ratio = 1;
    // Has to follow the loop above, as std::clamp lets NaN through. The pitch needs a floor above
    // zero because slideFrequency() divides by it; end and middle may be 0, which switches them
    // off.
    p.frequency = std::clamp(p.frequency, 1.0, kRate / 2.0);
    p.endFrequency = std::clamp(p.endFrequency, 0.0, kRate / 2.0);
    p.midFrequency = std::clamp(p.midFrequency, 0.0, kRate / 2.0);
    p.duration = std::clamp(p.duration, 0.001, 10.0);
    p.repeat = std::clamp(p.repeat, 1, 16);
    p.gap = std::clamp(p.gap, 0.0, 5.0);
    return p;
}

}  // namespace

// Without sanitized() here, out-of-range parameters would promise a length that synthesize() does
// not render.
size_t synthFrames(const SynthParams& params) { return hitLayout(sanitized(params)).frames(); }

AudioClip synthesize(const SynthParams& params) {
    AudioClip clip;
    clip.sampleRate = kRate;
    const SynthParams p = sanitized(params);
    renderHits(p, clip.samples);

    const double rms = shortTermRms(clip);
    // A silent clip stays silent instead of being divided by a level near zero.
    const double gain = rms > 1e-9 ? kEffectRms / rms : 0.0;
    const float volume = static_cast<float>(std::clamp(p.volume, 0.0, 1.0));
    // volume comes after the limiter, so it turns the finished sound down without changing how far
    // its peaks are bent.
    for (float& v : clip.samples) v = volume * softLimit(static_cast<float>(v * gain), kLimiterKnee, kPeakLimit);
    fadeEdges(clip.samples);
    return clip;
}

}  // namespace kh
