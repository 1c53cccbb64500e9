#pragma once
// The menu music: a short melody over a slow bass line, rendered as one seamless loop.
#include <cstddef>
#include <string_view>
#include <vector>

#include "engine/audio/synth.h"

namespace kh {

struct TuneNote {
    int midi = -1;       // MIDI note number (60 = middle C); negative: a rest
    double beats = 1;    // length in beats
};

struct TuneVoice {
    double volume = 1;   // relative level of this voice in the mix
    double ring = 0.6;   // seconds for a note to fade by e after it is struck
    double brightness = 0.25;  // level of the overtones, 0 (pure sine) .. 1
    std::vector<TuneNote> notes;
};

struct Tune {
    double tempo = 96;   // beats per minute
    std::vector<TuneVoice> voices;
};

/// MIDI number of a note name such as "C5", "F#3", "Bb2" (-1 when the name is not a note).
int noteNumber(std::string_view name);

/// Renders the tune as a loop as long as its longest voice: notes that ring past the end carry
/// on at the start, so the last sample joins the first without a jump. Peak at `peak`.
AudioClip renderLoop(const Tune& tune, float peak = 0.5f, int sampleRate = 44100);
/// The number of frames renderLoop gives for `tune` at `sampleRate`, without rendering them.
size_t loopFrames(const Tune& tune, int sampleRate = 44100);

/// Sample rate of the menu tune.
inline constexpr int kMenuTuneRate = 44100;
/// Peak level of the menu tune.
inline constexpr float kMenuTunePeak = 0.3f;

/// The notes of the game's menu tune.
const Tune& menuTuneNotes();
/// The game's menu tune: ten seconds, gentle (peak kMenuTunePeak, below the effects), loops
/// without a click.
AudioClip menuTune();
/// The length of menuTune() in frames (at kMenuTuneRate), without rendering it.
size_t menuTuneFrames();

}  // namespace kh
