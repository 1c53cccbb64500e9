#include "engine/audio/menu_tune.h"

#include <cmath>

#include <gtest/gtest.h>

namespace kh {
namespace {

float largestStep(const std::vector<float>& s) {
    float step = 0;
    for (size_t i = 1; i < s.size(); ++i) step = std::max(step, std::fabs(s[i] - s[i - 1]));
    return step;
}

TEST(MenuTuneTest, IsShortGentleAndLoopsWithoutAJump) {
    const AudioClip tune = menuTune();
    EXPECT_GE(tune.seconds(), 8.0);
    EXPECT_LE(tune.seconds(), 16.0);
    EXPECT_LE(peakLevel(tune), 0.3f + 1e-6f);  // quieter than the effects over it
    EXPECT_GT(shortTermRms(tune), 0.03);
    EXPECT_LT(shortTermRms(tune), kEffectRms);
    // The join from the last sample to the first is a step like any other in the tune.
    const float join = std::fabs(tune.samples.front() - tune.samples.back());
    EXPECT_LE(join, largestStep(tune.samples));
    EXPECT_LT(join, 0.05f);
}

TEST(MenuTuneTest, NotesRingingPastTheEndCarryOnAtTheStart) {
    // One long note struck on the last beat: its tail must be heard at the start of the loop.
    Tune tune;
    tune.tempo = 120;
    TuneVoice v;
    v.ring = 1.0;
    v.notes = {{-1, 3}, {noteNumber("A4"), 1}};
    tune.voices.push_back(v);
    const AudioClip loop = renderLoop(tune, 0.5f, 8000);
    ASSERT_EQ(loop.samples.size(), 2u * 8000u);
    float startLevel = 0;
    for (size_t i = 0; i < 400; ++i) startLevel = std::max(startLevel, std::fabs(loop.samples[i]));
    EXPECT_GT(startLevel, 0.1f);
    EXPECT_LE(std::fabs(loop.samples.front() - loop.samples.back()), largestStep(loop.samples));
}

TEST(MenuTuneTest, NoteNames) {
    EXPECT_EQ(noteNumber("C4"), 60);
    EXPECT_EQ(noteNumber("A4"), 69);
    EXPECT_EQ(noteNumber("F#3"), 54);
    EXPECT_EQ(noteNumber("Bb2"), 46);
    for (const char* bad : {"", "H4", "C", "C#", "C44", "c4", "C9"}) EXPECT_EQ(noteNumber(bad), -1) << bad;
}

TEST(MenuTuneTest, EmptyOrBrokenTunesGiveAnEmptyClip) {
    EXPECT_TRUE(renderLoop(Tune{}).samples.empty());
    Tune stopped;
    stopped.tempo = 0;
    stopped.voices.push_back(TuneVoice{1, 0.5, 0.2, {{60, 1}}});
    EXPECT_TRUE(renderLoop(stopped).samples.empty());
}

}  // namespace
}  // namespace kh
