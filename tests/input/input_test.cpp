/*
 * Checks how pushed mouse, key, finger and tilt events become the state a frame reads, and how
 * screen and world points convert. The event tests push into the Input, run frames and then look
 * at flags, touches or acceleration. Jolts are too short for a look after the frame, so small
 * subsystems added to the same Game sample them from inside the frame or the physics step.
 */
#include "engine/input/input.h"

#include <gtest/gtest.h>

#include "engine/core/game.h"
#include "engine/input/screen_mapping.h"

namespace kh {
namespace {

struct InputTest : ::testing::Test {
    Game game;
    // The Game takes ownership and hands back a plain pointer, good for as long as the Game lives.
    // `game` must stay declared first, since this initializer uses it. The `true` starts the Input
    // in desktop mode, which the arrow-key and Ctrl+T tests count on.
    Input* input = game.addSubsystem(std::make_unique<Input>(true));
    void frame() { game.frame(1.0f / 60); }
};

TEST_F(InputTest, PressAndReleaseInOneFrameGiveDownAndUp) {
    input->pushMouseButton(0, true, {10, 20});
    input->pushMouseButton(0, false, {12, 22});
    input->pushKey(Key::Escape, true);
    input->pushKey(Key::Escape, false);
    frame();
    EXPECT_TRUE(input->mouseButtonDown(0));
    EXPECT_TRUE(input->mouseButtonUp(0));
    EXPECT_FALSE(input->mouseButton(0));
    EXPECT_EQ(input->mousePosition(), (Vec2{12, 22}));
    EXPECT_TRUE(input->keyDown(Key::Escape));
    EXPECT_TRUE(input->keyUp(Key::Escape));
    EXPECT_FALSE(input->key(Key::Escape));
    // The down and up flags last one frame; a frame without new events clears them.
    frame();
    EXPECT_FALSE(input->mouseButtonDown(0));
    EXPECT_FALSE(input->mouseButtonUp(0));
    EXPECT_FALSE(input->keyDown(Key::Escape));
}

TEST_F(InputTest, MouseDownHeldUpFrames) {
    input->pushMouseButton(0, true, {5, 5});
    frame();
    EXPECT_TRUE(input->mouseButtonDown(0));
    EXPECT_TRUE(input->mouseButton(0));
    frame();
    EXPECT_FALSE(input->mouseButtonDown(0));
    EXPECT_TRUE(input->mouseButton(0));
    EXPECT_FALSE(input->mouseButton(1));
    input->pushMouseButton(0, false, {5, 5});
    frame();
    EXPECT_TRUE(input->mouseButtonUp(0));
    EXPECT_FALSE(input->mouseButton(0));
    EXPECT_FALSE(input->mouseButton(7));  // no such button: no crash, no press
}

TEST_F(InputTest, FingerPhasesAcrossFrames) {
    input->pushFingerDown(3, {100, 100});
    frame();
    ASSERT_EQ(input->touchCount(), 1);
    EXPECT_EQ(input->touch(0).fingerId, 3);
    EXPECT_EQ(input->touch(0).phase, TouchPhase::Began);
    frame();
    EXPECT_EQ(input->touch(0).phase, TouchPhase::Stationary);
    input->pushFingerMove(3, {110, 90});
    input->pushFingerMove(3, {120, 80});
    frame();
    EXPECT_EQ(input->touch(0).phase, TouchPhase::Moved);
    // Moves within one frame add up: from (100, 100) to (120, 80) gives (20, -20), not the last
    // move's (10, -10).
    EXPECT_EQ(input->touch(0).deltaPosition, (Vec2{20, -20}));
    input->pushFingerUp(3, {120, 80});
    frame();
    EXPECT_EQ(input->touch(0).phase, TouchPhase::Ended);
    frame();
    EXPECT_EQ(input->touchCount(), 0);
}

TEST_F(InputTest, FingerDownAndUpInOneFrameReportBothPhases) {
    input->pushFingerDown(0, {50, 60});
    input->pushFingerUp(0, {50, 60});
    input->pushFingerDown(1, {70, 80});
    frame();
    ASSERT_EQ(input->touchCount(), 2);  // the other finger is not held back
    EXPECT_EQ(input->touch(0).phase, TouchPhase::Began);
    EXPECT_EQ(input->touch(1).phase, TouchPhase::Began);
    // The release of finger 0 was kept back for this frame, so that no frame has to show two
    // phases for one finger.
    frame();
    EXPECT_EQ(input->touch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(input->touch(0).position, (Vec2{50, 60}));
    frame();
    // Finger 0 has left the list and finger 1 has moved up to index 0, so an index is not a finger
    // id.
    ASSERT_EQ(input->touchCount(), 1);
    EXPECT_EQ(input->touch(0).fingerId, 1);
}

TEST_F(InputTest, MultiTouchOffKeepsTheFirstFinger) {
    input->setMultiTouchEnabled(false);
    input->pushFingerDown(4, {10, 10});
    input->pushFingerDown(2, {20, 20});
    frame();
    ASSERT_EQ(input->touchCount(), 1);
    EXPECT_EQ(input->touch(0).fingerId, 4);
    input->pushFingerUp(4, {10, 10});
    frame();
    // One frame reports the finger as Ended, the next drops it from the list.
    frame();
    EXPECT_EQ(input->touchCount(), 0);  // finger 2 went down while 4 was held: never reported
    input->pushFingerDown(5, {30, 30});
    frame();
    ASSERT_EQ(input->touchCount(), 1);
    EXPECT_EQ(input->touch(0).fingerId, 5);
    EXPECT_EQ(input->touch(9).fingerId, 0);  // out of range: a default touch
}

TEST_F(InputTest, ArrowKeysTiltInDesktopModeOnly) {
    EXPECT_EQ(input->acceleration(), Input::kUpright);
    input->pushKey(Key::Left, true);
    input->pushKey(Key::Up, true);
    frame();
    // Each held key shifts one axis away from upright, (0, -1, 0): Left takes kTiltPerKey from x
    // and Up adds it to y.
    EXPECT_EQ(input->acceleration(), (Vec3{-Input::kTiltPerKey, -1 + Input::kTiltPerKey, 0}));
    input->pushKey(Key::Left, false);
    input->pushKey(Key::Up, false);
    frame();
    EXPECT_EQ(input->acceleration(), Input::kUpright);

    input->setDesktopMode(false);
    input->setAcceleration(Input::kLyingOnBack);
    input->pushKey(Key::Right, true);
    frame();
    EXPECT_EQ(input->acceleration(), Input::kLyingOnBack);
}

// Reads the accelerometer where every-frame game code does: after Input, before physics.
struct FrameReader : Subsystem {
    // Must be set before the next frame, as beginFrame uses it without a check.
    Input* in = nullptr;
    int joltFrames = 0;
    void beginFrame(Game&) override {
        if (in->acceleration().x >= Input::kShakeJolt) ++joltFrames;
    }
};

TEST_F(InputTest, ControlTGivesOneJoltPerPress) {
    auto* reader = game.addSubsystem(std::make_unique<FrameReader>());
    reader->in = input;
    auto joltFrames = [&](int frames) {
        // Starting from zero makes each call count its own frames alone.
        reader->joltFrames = 0;
        for (int i = 0; i < frames; ++i) frame();
        return reader->joltFrames;
    };
    input->pushKey(Key::T, true);  // T alone is no shake
    EXPECT_EQ(joltFrames(3), 0);
    input->pushKey(Key::T, false);
    input->pushKey(Key::LeftControl, true);
    input->pushKey(Key::T, true);
    int seen = joltFrames(10);  // T held on: still one jolt
    EXPECT_GE(seen, 1);
    EXPECT_LE(seen, Input::kJoltMaxFrames);
    // Control is still down, so letting go of T and pressing it again is enough, even with no
    // frame between the two.
    input->pushKey(Key::T, false);
    input->pushKey(Key::T, true);
    EXPECT_GE(joltFrames(10), 1);  // a second press: a second jolt
    EXPECT_EQ(input->acceleration(), Input::kUpright);

    input->setDesktopMode(false);  // the shortcut belongs to desktop mode
    input->pushKey(Key::T, false);
    input->pushKey(Key::T, true);
    EXPECT_EQ(joltFrames(5), 0);
}

TEST_F(InputTest, JoltIsSeenByExactlyOnePhysicsStep) {
    // Physics readers look once per fixed step: whatever the frame phase, one step sees the jolt.
    struct Reader : Subsystem {
        Input* in;
        int joltSteps = 0;
        void physicsStep(Game&, float) override {
            if (in->acceleration().x >= Input::kShakeJolt) ++joltSteps;
        }
        int order() const override { return -200; }  // before Input's own step hook
    };
    auto* reader = game.addSubsystem(std::make_unique<Reader>());
    reader->in = input;
    input->pushKey(Key::LeftControl, true);
    // T is held for five frames and let go for one, six times over, with Control down throughout.
    // Six steps counted in these 36 frames mean one per press.
    for (int press = 0; press < 6; ++press) {
        input->pushKey(Key::T, true);
        for (int i = 0; i < 5; ++i) frame();
        input->pushKey(Key::T, false);
        frame();
    }
    EXPECT_EQ(reader->joltSteps, 6);
}

TEST_F(InputTest, VibrateLogsAndRaisesTheFlagOnce) {
    input->vibrate();
    EXPECT_TRUE(game.log().contains("Vibrate"));
    EXPECT_TRUE(input->takeVibration());
    EXPECT_FALSE(input->takeVibration());
}

TEST(KeyNames, RoundTripAndAliases) {
    // Two keys sharing a name would fail here, as one of them could not be found again.
    for (int i = 0; i < kKeyCount; ++i) EXPECT_EQ(keyFromName(keyName(Key(i))), Key(i)) << keyName(Key(i));
    EXPECT_EQ(keyFromName("Escape"), Key::Escape);
    EXPECT_EQ(keyFromName("back"), Key::Escape);
    EXPECT_EQ(keyFromName("CTRL"), Key::LeftControl);
    EXPECT_EQ(keyFromName("nope"), std::nullopt);
}

TEST(ScreenMappingTest, DefaultViewFillsTheReferenceScreen) {
    // A half height of 5.5 puts 11 units on 1200 pixels, about 109 per unit, and 720 / 1200 makes
    // the half width 5.5 * 0.6 = 3.3. Screen y grows upwards: world 5.5 lands on 1200.
    ScreenMapping m = ScreenMapping::orthographic({0, 0}, 5.5f, {720, 1200});
    EXPECT_NEAR(m.worldToScreen({0, 0, 0}).x, 360, 1e-3);
    EXPECT_NEAR(m.worldToScreen({0, 0, 0}).y, 600, 1e-3);
    EXPECT_NEAR(m.worldToScreen({-3.3f, -5.5f, 2}).x, 0, 1e-3);
    EXPECT_NEAR(m.worldToScreen({3.3f, 5.5f, 0}).y, 1200, 1e-3);
    Vec3 back = m.screenToWorld(m.worldToScreen({1.25f, -2, 0}));
    EXPECT_NEAR(back.x, 1.25f, 1e-4);
    EXPECT_NEAR(back.y, -2, 1e-4);
}

}  // namespace
}  // namespace kh
