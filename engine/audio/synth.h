#pragma once
// Sound effects made from a handful of numbers: one oscillator with a pitch slide, an envelope,
// a little modulation, noise and a low-pass filter, repeated for "knock knock" or "bark bark".
// Every clip comes out at one loudness, never clips and starts and ends at silence.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace kh {

/// A mono clip of samples in -1..1.
struct AudioClip {
    int sampleRate = 44100;
    std::vector<float> samples;
    /// Length in seconds (0 for an empty clip or a non-positive rate).
    double seconds() const { return sampleRate > 0 ? static_cast<double>(samples.size()) / sampleRate : 0.0; }
};

enum class Waveform { Sine, Square, Triangle, Saw, Noise };

/// "sine", "square", "triangle", "saw", "noise"; false for any other name.
bool waveformFromName(std::string_view name, Waveform& out);

/// Largest number of overtones a sound may carry.
inline constexpr int kMaxOvertones = 8;

struct SynthParams {
    Waveform wave = Waveform::Sine;
    double frequency = 440;      // Hz at the start of each hit (for noise: how fast it changes)
    double endFrequency = 0;     // Hz at the end of each hit; 0: same as frequency
    double midFrequency = 0;     // Hz passed through on the way (rise then fall); 0: straight slide
    double midAt = 0.5;          // where in the hit midFrequency is reached, 0..1
    double duration = 0.2;       // seconds of one hit
    double attack = 0.005;       // seconds to full level
    double decay = 0;            // seconds for the level to fall by e after the attack; 0: holds
    double release = 0.05;       // seconds of fade at the end of each hit
    double vibratoRate = 0;      // Hz of the pitch wobble
    double vibratoDepth = 0;     // semitones of the pitch wobble
    double tremoloRate = 0;      // Hz of the level wobble
    double tremoloDepth = 0;     // 0..1 of the level wobble
    double noise = 0;            // 0..1 white noise mixed into the tone
    double lowpass = 0;          // 0 (bright) .. 1 (very dull)
    double crackle = 0;          // 0..1 random level jumps every few milliseconds (fire, bubbles)
    std::array<double, kMaxOvertones> overtones{};  // frequency ratios of extra partials
    int overtoneCount = 0;
    int repeat = 1;              // number of hits
    double gap = 0;              // seconds of silence between hits
    double repeatPitch = 0;      // semitones each further hit is raised by (negative: lowered)
    double volume = 1;           // 0..1 after normalising; 1 for every effect of the game
    uint32_t seed = 1;           // noise seed: the same parameters always give the same samples
};

/// Level every synthesized effect is brought to: the loudest 50 ms window has this RMS.
inline constexpr double kEffectRms = 0.2;  // about -14 dBFS
/// No sample of a synthesized clip goes beyond this (-1 dBFS).
inline constexpr float kPeakLimit = 0.891f;

/// Renders one effect at 44100 Hz: normalised to kEffectRms (times volume), peaks kept under
/// kPeakLimit by a soft limiter, ends faded. Deterministic for equal parameters.
AudioClip synthesize(const SynthParams& params);
/// The number of frames synthesize(params) gives, without making them.
size_t synthFrames(const SynthParams& params);

/// RMS of the loudest 50 ms window (the whole clip when shorter); 0 for an empty clip.
double shortTermRms(const AudioClip& clip);

/// Largest absolute sample; 0 for an empty clip.
float peakLevel(const AudioClip& clip);

/// Soft limiter: linear up to `knee`, then bends smoothly so |result| stays below `ceiling`.
float softLimit(float x, float knee, float ceiling);

}  // namespace kh
