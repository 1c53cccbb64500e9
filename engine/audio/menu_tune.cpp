/*
 * Synthesises a tune into one loopable clip. Note names become MIDI numbers, loopFrames() takes
 * the length from the voice with the most beats, and renderLoop() adds every struck note into a
 * buffer of that length. Scaling to the peak waits until all notes are in, because their overlaps
 * decide the loudest sample. The menu tune is fixed data sent through these same functions.
 */
#include "engine/audio/menu_tune.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>

namespace kh {

namespace {

constexpr double kTwoPi = 6.283185307179586;
constexpr double kNoteAttack = 0.012;   // seconds: soft, but still a clear onset
constexpr double kNoteRelease = 0.15;   // seconds of the final fade of each note's tail

TuneVoice voice(double volume, double ring, double brightness,
                std::initializer_list<std::pair<const char*, double>> notes) {
    TuneVoice v;
    v.volume = volume;
    v.ring = ring;
    v.brightness = brightness;
    // A name noteNumber() cannot read gives -1, which renders as a rest but still takes up its
    // beats.
    for (const auto& [name, beats] : notes) v.notes.push_back({noteNumber(name), beats});
    return v;
}

// One struck note: a soft attack, an exponential ring and a last short fade to exactly zero,
// so that its sound is continuous from start to end wherever it lands in the loop.
double noteSample(double t, double length, double freq, double ring, double brightness) {
    double level = std::min(1.0, t / kNoteAttack) * std::exp(-t / ring);
    const double left = length - t;
    if (left < kNoteRelease) level *= std::max(0.0, left / kNoteRelease);
    const double w = kTwoPi * freq * t;
    const double s = std::sin(w), c = std::cos(w);
    // The double and triple angle formulas derive both overtones from one sine and cosine, sparing
    // two more calls for each sample.
    const double second = 2 * s * c, third = s * (3 - 4 * s * s);  // sin 2w and sin 3w
    return level * (s + brightness * (0.5 * second + 0.2 * third));
}

}  // namespace

int noteNumber(std::string_view name) {
    if (name.size() < 2) return -1;
    // Indexed by letter from A, but counted in semitones above C, because octave numbers change at
    // C.
    static constexpr int kSteps[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    const char letter = name[0];
    if (letter < 'A' || letter > 'G') return -1;
    int semitone = kSteps[letter - 'A'];
    size_t at = 1;
    if (name[at] == '#') semitone += 1, ++at;
    else if (name[at] == 'b') semitone -= 1, ++at;
    // Exactly one octave digit must be left. For "C#" the size test fails first, so name[at] is
    // not read past the end.
    if (at + 1 != name.size() || name[at] < '0' || name[at] > '8') return -1;
    // "A4" gives 12 * (4 + 1) + 9 = 69, the number renderLoop() turns into 440 Hz.
    return 12 * (name[at] - '0' + 1) + semitone;
}

size_t loopFrames(const Tune& tune, int sampleRate) {
    // Written as !(tempo > 0) so that a NaN tempo is refused along with zero and negative ones.
    if (sampleRate <= 0 || !(tune.tempo > 0)) return 0;
    double loopBeats = 0;
    for (const auto& v : tune.voices) {
        double beats = 0;
        for (const auto& n : v.notes) beats += std::max(0.0, n.beats);
        loopBeats = std::max(loopBeats, beats);
    }
    return static_cast<size_t>(std::lround(loopBeats * 60.0 / tune.tempo * sampleRate));
}

AudioClip renderLoop(const Tune& tune, float peak, int sampleRate) {
    AudioClip clip;
    clip.sampleRate = sampleRate;
    // The qualifier is needed because the local variable hides the function of the same name.
    const size_t loopFrames = kh::loopFrames(tune, sampleRate);
    if (loopFrames == 0) return clip;
    const double secondsPerBeat = 60.0 / tune.tempo;
    std::vector<double> mix(loopFrames, 0.0);

    for (const auto& v : tune.voices) {
        // The floor keeps the division by `ring` in noteSample() away from zero.
        const double ring = std::max(0.01, v.ring);
        const double length = 5.0 * ring + kNoteRelease;  // by then it is far below hearing
        const size_t lengthFrames = static_cast<size_t>(length * sampleRate);
        double beat = 0;
        for (const auto& n : v.notes) {
            if (n.midi >= 0) {
                const double freq = 440.0 * std::pow(2.0, (n.midi - 69) / 12.0);
                // Taken from the running beat total rather than by adding rounded frames, so
                // rounding errors do not pile up. At 96 bpm beat 1 falls on 27562.5 and rounds to
                // frame 27563.
                const size_t start = static_cast<size_t>(std::lround(beat * secondsPerBeat * sampleRate));
                for (size_t i = 0; i < lengthFrames; ++i) {
                    const double t = static_cast<double>(i) / sampleRate;
                    // The modulo carries tails round to the start, several times if need be. In
                    // the menu tune the last bass note enters at 7.5 s and rings for 6.15 s, so
                    // its final 3.65 s sound at the beginning of the 10 s loop.
                    mix[(start + i) % loopFrames] += v.volume * noteSample(t, length, freq, ring, v.brightness);
                }
            }
            beat += std::max(0.0, n.beats);
        }
    }

    double loudest = 0;
    for (double s : mix) loudest = std::max(loudest, std::fabs(s));
    // A tune of rests alone has no loudest sample; gain 0 avoids dividing by zero.
    const double gain = loudest > 0 ? std::clamp(static_cast<double>(peak), 0.0, 1.0) / loudest : 0.0;
    clip.samples.resize(loopFrames);
    for (size_t i = 0; i < loopFrames; ++i) clip.samples[i] = static_cast<float>(mix[i] * gain);
    return clip;
}

const Tune& menuTuneNotes() {
    // C - Am - F - G, a music-box melody over a soft bass: 16 beats at 96 bpm = 10 s.
    static const Tune tune = [] {
        Tune t;
        t.tempo = 96;
        t.voices.push_back(voice(1.0, 0.45, 0.3,
                                 {{"E5", 1}, {"G5", 1}, {"A5", 1}, {"G5", 1},
                                  {"E5", 1}, {"D5", 1}, {"C5", 2},
                                  {"D5", 1}, {"E5", 1}, {"G5", 1}, {"E5", 1},
                                  {"D5", 1.5}, {"C5", 0.5}, {"D5", 2}}));
        t.voices.push_back(voice(0.5, 0.35, 0.2,
                                 {{"G4", 2}, {"C5", 2}, {"E4", 2}, {"A4", 2},
                                  {"F4", 2}, {"A4", 2}, {"G4", 2}, {"B4", 2}}));
        t.voices.push_back(voice(0.8, 1.2, 0.1,
                                 {{"C3", 4}, {"A2", 4}, {"F2", 4}, {"G2", 4}}));
        return t;
    }();
    return tune;
}

AudioClip menuTune() { return renderLoop(menuTuneNotes(), kMenuTunePeak, kMenuTuneRate); }

size_t menuTuneFrames() { return loopFrames(menuTuneNotes(), kMenuTuneRate); }

}  // namespace kh
