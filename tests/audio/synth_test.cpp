/*
 * Measures what synthesize() returns instead of comparing stored samples: pitch by counting zero
 * crossings, loudness as a ratio in decibels to the common target, and length in frames.
 * Parameters out of range must still give a finite clip, and synthFrames() must agree with the
 * real length for them too. The soft limiter is tested by itself at the end.
 */
#include "engine/audio/synth.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

namespace kh {
namespace {

// Counts upward zero crossings in [from, to) seconds: about the pitch times the time span.
int risingCrossings(const AudioClip& clip, double from, double to) {
    int count = 0;
    const auto begin = static_cast<size_t>(from * clip.sampleRate);
    // The end is cut to the clip's length, so a span that reaches past the last sample is counted
    // as far as it goes.
    const auto end = std::min(clip.samples.size(), static_cast<size_t>(to * clip.sampleRate));
    for (size_t i = begin + 1; i < end; ++i)
        if (clip.samples[i - 1] < 0 && clip.samples[i] >= 0) ++count;
    return count;
}

TEST(SynthTest, PitchFollowsTheSlide) {
    SynthParams steady;
    steady.frequency = 440;
    steady.duration = 1.0;
    const AudioClip a = synthesize(steady);
    EXPECT_NEAR(a.seconds(), 1.0, 1e-3);
    // The first and last tenth of a second are left out, away from the fades. 0.8 s at 440 Hz
    // gives 352 crossings.
    EXPECT_NEAR(risingCrossings(a, 0.1, 0.9), 0.8 * 440, 3);

    SynthParams slide = steady;
    slide.endFrequency = 880;  // exponential: 440 * 2^t, so ~456 Hz early on, ~821 Hz near the end
    const AudioClip b = synthesize(slide);
    EXPECT_NEAR(risingCrossings(b, 0.0, 0.1), 0.1 * 456, 3);
    EXPECT_NEAR(risingCrossings(b, 0.85, 0.95), 0.1 * 821, 3);

    SynthParams riseAndFall = steady;
    riseAndFall.midFrequency = 880;
    riseAndFall.midAt = 0.5;
    const AudioClip c = synthesize(riseAndFall);
    // The window lies across the peak. Its average distance from the peak is 0.025 s, so the pitch
    // is about 440 * 2^0.95 = 851 Hz. By 0.95 s it has fallen back to 440 * 2^0.1, about 472 Hz.
    EXPECT_NEAR(risingCrossings(c, 0.45, 0.55), 0.1 * 851, 3);
    EXPECT_NEAR(risingCrossings(c, 0.9, 1.0), 0.1 * 472, 3);
}

TEST(SynthTest, RepeatsLeaveSilentGapsAndRaisePitch) {
    SynthParams knock;
    knock.frequency = 400;
    knock.duration = 0.1;
    knock.release = 0.02;
    knock.repeat = 3;
    knock.gap = 0.1;
    knock.repeatPitch = 12;  // each hit an octave up
    const AudioClip clip = synthesize(knock);
    // Three hits and the two gaps between them make 0.5 s; no gap follows the last hit.
    EXPECT_NEAR(clip.seconds(), 0.5, 1e-3);
    for (double gapStart : {0.1, 0.3}) {
        float loudest = 0;
        for (size_t i = static_cast<size_t>((gapStart + 0.01) * 44100); i < static_cast<size_t>((gapStart + 0.09) * 44100); ++i)
            loudest = std::max(loudest, std::fabs(clip.samples[i]));
        EXPECT_LT(loudest, 1e-3) << "gap at " << gapStart;
    }
    EXPECT_NEAR(risingCrossings(clip, 0.0, 0.08), 0.08 * 400, 2);
    // The third hit starts at 0.4 s and is two octaves up: 400 * 4 = 1600 Hz.
    EXPECT_NEAR(risingCrossings(clip, 0.4, 0.48), 0.08 * 1600, 3);
}

TEST(SynthTest, DeterministicForEqualParametersAndSeeded) {
    SynthParams p;
    p.wave = Waveform::Noise;
    p.frequency = 5000;
    p.crackle = 0.5;
    p.seed = 42;
    EXPECT_EQ(synthesize(p).samples, synthesize(p).samples);
    SynthParams other = p;
    other.seed = 43;
    EXPECT_NE(synthesize(p).samples, synthesize(other).samples);
}

TEST(SynthTest, LoudAndQuietInputsComeOutAtOneLevelWithinThePeakLimit) {
    SynthParams whisper;  // a dull, faint tone
    whisper.frequency = 100;
    whisper.lowpass = 0.9;
    SynthParams shout;  // a harsh square with noise
    shout.wave = Waveform::Square;
    shout.noise = 0.8;
    for (const SynthParams& p : {whisper, shout}) {
        const AudioClip clip = synthesize(p);
        EXPECT_NEAR(20 * std::log10(shortTermRms(clip) / kEffectRms), 0.0, 1.0);
        EXPECT_LE(peakLevel(clip), kPeakLimit);
    }
    SynthParams half = shout;
    half.volume = 0.5;
    // Volume has to act after the loudness is levelled; applied before, the levelling would cancel
    // it and the ratio would be 1.
    EXPECT_NEAR(shortTermRms(synthesize(half)) / shortTermRms(synthesize(shout)), 0.5, 0.01);
}

TEST(SynthTest, NonsenseParametersStillGiveAFiniteClip) {
    SynthParams p;
    p.frequency = std::nan("");
    p.duration = -3;
    p.attack = 1e9;
    p.repeat = 1000;
    // Counts like this one must be limited before they are used to walk the overtones.
    p.overtoneCount = 99;
    p.overtones[0] = -1;
    const AudioClip clip = synthesize(p);
    EXPECT_FALSE(clip.samples.empty());
    for (float v : clip.samples) ASSERT_TRUE(std::isfinite(v));
    EXPECT_LE(peakLevel(clip), kPeakLimit);
}

// Headless runs keep time by synthFrames alone, so it must name the length synthesize gives.
TEST(SynthTest, FrameCountIsKnownWithoutSynthesizing) {
    SynthParams repeated;
    repeated.duration = 0.1234;
    repeated.repeat = 3;
    repeated.gap = 0.05;
    SynthParams nonsense;
    nonsense.duration = std::nan("");
    nonsense.gap = std::numeric_limits<double>::infinity();
    nonsense.repeat = 1000;
    SynthParams longest;
    longest.duration = 60;
    longest.repeat = -2;
    longest.gap = 9;
    // Both functions must limit the parameters alike, or a voice timed without samples would end
    // at another moment than the real clip.
    for (const SynthParams& p : {SynthParams{}, repeated, nonsense, longest})
        EXPECT_EQ(synthFrames(p), synthesize(p).samples.size());
}

TEST(SynthTest, SoftLimitIsLinearBelowTheKneeAndStaysUnderTheCeiling) {
    // The arguments are value, knee and ceiling. Up to and including the knee the value passes
    // unchanged, on the negative side too.
    EXPECT_FLOAT_EQ(softLimit(0.5f, 0.7f, 0.9f), 0.5f);
    EXPECT_FLOAT_EQ(softLimit(-0.7f, 0.7f, 0.9f), -0.7f);
    float previous = 0.7f;
    for (float x : {0.75f, 1.0f, 2.0f, 10.0f, 1000.0f}) {
        const float y = softLimit(x, 0.7f, 0.9f);
        // Close to the ceiling neighbouring results can round to the same float, so a tiny
        // tolerance replaces a strict rise.
        EXPECT_GT(y, previous - 1e-6f);  // keeps rising
        EXPECT_LE(y, 0.9f);
        EXPECT_FLOAT_EQ(softLimit(-x, 0.7f, 0.9f), -y);
        previous = y;
    }
}

}  // namespace
}  // namespace kh
