// The window's small parts: the focus pause, the frame-time average, the vibration shake.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/backend/sdl/focus_pause.h"
#include "engine/backend/sdl/frame_stats.h"
#include "engine/backend/sdl/picture_shake.h"
#include "engine/core/clock.h"

namespace kh {
namespace {

struct FakeVolume {
    float value = 1;
    FocusPause::Volume control() {
        return {[this] { return value; }, [this](float v) { value = v; }};
    }
};

TEST(FocusPause, StopsTimeAndSoundAndPutsBackExactlyWhatTheGameHad) {
    Clock clock;
    clock.setTimeScale(0.5f);
    FakeVolume volume;
    volume.value = 0.7f;
    FocusPause pause;
    pause.focusLost(clock, volume.control());
    EXPECT_EQ(clock.timeScale(), 0);
    EXPECT_EQ(volume.value, 0);
    pause.focusLost(clock, volume.control());   // a second loss must not save the zeros
    pause.focusGained(clock, volume.control());
    EXPECT_FLOAT_EQ(clock.timeScale(), 0.5f);
    EXPECT_FLOAT_EQ(volume.value, 0.7f);
    EXPECT_FALSE(pause.paused());

    pause.focusGained(clock, volume.control());   // a gain without a loss changes nothing
    EXPECT_FLOAT_EQ(clock.timeScale(), 0.5f);
}

// The pause saved a scale of 1 and a volume of 1, but regaining the focus must not write those
// over values set since the loss.
TEST(FocusPause, KeepsWhatTheGameChangedDuringThePause) {
    Clock clock;
    FakeVolume volume;
    FocusPause pause;
    pause.focusLost(clock, volume.control());
    clock.setTimeScale(2);   // the game changed its mind meanwhile
    volume.value = 0.25f;
    pause.focusGained(clock, volume.control());
    EXPECT_FLOAT_EQ(clock.timeScale(), 2);
    EXPECT_FLOAT_EQ(volume.value, 0.25f);
}

TEST(FocusPause, WorksWithoutSound) {
    Clock clock;
    FocusPause pause;
    // An empty Volume has no callbacks to call, so only the clock is paused and resumed.
    pause.focusLost(clock, {});
    EXPECT_EQ(clock.timeScale(), 0);
    pause.focusGained(clock, {});
    EXPECT_EQ(clock.timeScale(), 1);
}

TEST(FrameStats, AveragesTheLatestSixtyFrames) {
    FrameStats stats;
    // With no samples yet, both figures must be 0 rather than the result of a division by zero.
    EXPECT_EQ(stats.averageSeconds(), 0);
    EXPECT_EQ(stats.framesPerSecond(), 0);
    for (int i = 0; i < 60; ++i) stats.add(0.1f);   // a slow start, then all fast: it drops out
    for (int i = 0; i < 60; ++i) stats.add(0.02f);
    EXPECT_NEAR(stats.averageSeconds(), 0.02f, 1e-6f);
    EXPECT_NEAR(stats.framesPerSecond(), 50, 1e-3f);
    EXPECT_EQ(stats.text(), "50 fps  20.0 ms");
    stats.add(0.08f);   // one slow frame among sixty: (59 x 0.02 + 0.08) / 60
    EXPECT_NEAR(stats.averageSeconds(), 0.021f, 1e-6f);
    EXPECT_EQ(stats.samples(), 60);
}

TEST(FrameStats, IgnoresNonsenseFrameTimes) {
    FrameStats stats;
    stats.add(-1);
    stats.add(std::nanf(""));
    stats.add(0.03f);
    // The negative and NaN times count as frames of zero length: (0 + 0 + 0.03) / 3 = 0.01.
    EXPECT_NEAR(stats.averageSeconds(), 0.01f, 1e-6f);
}

TEST(PictureShake, MovesThePictureForAFifthOfASecondThenStops) {
    PictureShake shake;
    EXPECT_EQ(shake.advance(1.0f / 60), Vec2(0, 0));
    shake.start();
    float largest = 0;
    int frames = 0;
    // The cap of 100 frames ends the loop even if the shake never stops.
    while (shake.active() && frames < 100) {
        const Vec2 offset = shake.advance(1.0f / 60);
        largest = std::max(largest, std::max(std::fabs(offset.x), std::fabs(offset.y)));
        EXPECT_LE(std::fabs(offset.x), PictureShake::kAmplitude);
        ++frames;
    }
    EXPECT_GE(largest, 2.0f) << "a shake must be visible";
    EXPECT_NEAR(frames, 12, 1);   // 0.2 s at 60 frames a second
    EXPECT_EQ(shake.advance(1.0f / 60), Vec2(0, 0));
}

}  // namespace
}  // namespace kh
