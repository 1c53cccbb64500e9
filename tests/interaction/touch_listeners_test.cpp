// Touch-driven listeners wired through event lists, driven by playscripts: taps, swipes, wipes,
// drags, turns, click sounds and items dropped on objects.
#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/render/sprite.h"
#include "game/interaction/drag_listener.h"
#include "game/interaction/swipe_listener.h"
#include "game/interaction/touch_engine.h"
#include "game/interaction/touch_listener.h"
#include "game/interaction/wipe_listener.h"
#include "tests/interaction/interaction_fixture.h"

namespace kh {
namespace {

// Objects stand apart so that no two colliders overlap (1 world unit is about 109 pixels).
const char* kTouchScene = R"(
object "Items" {
  object "button" { position -2 4; BoxCollider { size 1 1 }
    TouchListener { events { call "Probe" EventProbe.note "click" } } }
  object "pressOnce" { position 0 4; BoxCollider { size 1 1 }
    TouchListener { trigger OnTouchDown; clearAfterExecuting true; events { call "Probe" EventProbe.note "pressOnce" } } }
  object "dragTrigger" { position 2 4; BoxCollider { size 1 1 }
    TouchListener { trigger OnTouchDrag; events { call "Probe" EventProbe.note "dragTrigger" } } }
  object "swipe" { position 0 0; BoxCollider { size 1.5 1.5 }; EventProbe { }
    SwipeListener { direction RIGHT; events { call "Probe" EventProbe.note "swipe" } } }
  object "stain" { position -2 2; BoxCollider { size 1 1 }; Sprite { picture rect; color #ff0000 }
    WipeListener { targetValue 0; modifier -0.25; finishValue 0.1; events { call "Probe" EventProbe.note "wiped" } } }
  object "smudge" { position 2 2; BoxCollider { size 1 1 }; Sprite { picture rect }
    WipeListener { forcedDrag true; targetValue 0; modifier -0.5; events { call "Probe" EventProbe.note "smudge" } } }
  object "slider" { position 0 -2; BoxCollider { size 0.6 0.6 }
    DragListener { lockY true; dragAreaFrom -1 0; dragAreaTo 1 0 } }
  object "wheel" { position 2 -4; BoxCollider { size 1 1 }; RotateListener { } }
  object "bell" { position -2 -4; BoxCollider { size 0.8 0.8 }; AudioSource { clip "bell"; loop true }; SoundClickListener { } }
  object "mute" { position -2 -2; BoxCollider { size 0.8 0.8 }; SoundClickListener { onDown true; onClick false } }
  object "key" { position 2 0; BoxCollider { size 0.6 0.6 }; DragListener { }; InteractionItem { }; EventProbe { } }
  object "chest" { position 2 -2; BoxCollider { size 1 1 }; EventProbe { } }
}
)";

// SetUp runs before each test body on a new fixture, so a moved slider, a wiped sprite or a spent
// listener from one test does not reach the next.
class TouchListeners : public InteractionTest {
protected:
    void SetUp() override { load(kTouchScene); }
};

TEST_F(TouchListeners, TouchListenerFiresOnItsChosenMessageOnly) {
    // pressOnce is tapped twice on purpose: the second tap shows that the listener dropped its
    // events after the first. The 30 pixel drag stays inside dragTrigger's collider, which reaches
    // about 54 pixels from its centre.
    play(R"(
tap Items/button
tap Items/pressOnce
tap Items/pressOnce
drag Items/dragTrigger Items/dragTrigger+30,0
)");
    EXPECT_EQ(count("event click"), 1);
    EXPECT_EQ(count("event pressOnce"), 1) << "clearAfterExecuting fires once";
    EXPECT_EQ(count("event dragTrigger"), 0) << "a listener set to OnTouchDrag never fires";

    // The counts run over the whole test, so an unchanged 1 means the disabled button ignored this
    // tap, and 2 below means exactly one more click.
    play("call Items/button touchableDisable\ntap Items/button");
    EXPECT_EQ(count("event click"), 1);
    play("call Items/button touchableEnable\ntap Items/button");
    EXPECT_EQ(count("event click"), 2);
}

TEST_F(TouchListeners, SwipeDirectionBoundaries) {
    // The swipe object stands at the screen centre (360, 600); moves are in screen pixels, y up.
    using D = SwipeListener::Direction;
    // Angles run clockwise from straight up, and a diagonal belongs to the sector that ends on it:
    // 45 is still UP, 135 still RIGHT, 225 still DOWN and 315 still LEFT. Two rows for the same
    // move, one per neighbouring direction, show that it never matches both.
    struct Case {
        int dx, dy;
        D direction;
        bool fires;
    } cases[] = {
        {50, 0, D::RIGHT, false},   // 50 pixels is no swipe
        {51, 0, D::RIGHT, true},
        {0, 51, D::UP, true},       // straight up
        {51, 51, D::UP, true},      // exactly 45 degrees counts as up
        {51, 51, D::RIGHT, false},
        {51, -51, D::RIGHT, true},  // exactly 135 degrees counts as right
        {51, -51, D::DOWN, false},
        {0, -60, D::DOWN, true},
        {-51, -51, D::DOWN, true},  // 225
        {-60, 0, D::LEFT, true},
        {-51, 51, D::LEFT, true},   // 315
        {-51, 51, D::UP, false},
        {-60, 0, D::RIGHT, false},
    };
    auto& swipe = comp<SwipeListener>("Items/swipe");
    for (const auto& c : cases) {
        swipe.direction = c.direction;
        // The log keeps the notes of earlier rows, so each row compares the growth of the counts
        // and not their totals.
        int before = count("event swipe");
        int shakes = count("OnShake swipe");
        play("swipe 360,600 " + std::to_string(c.dx) + " " + std::to_string(c.dy));
        EXPECT_EQ(count("event swipe") - before, c.fires ? 1 : 0) << c.dx << "," << c.dy;
        // A move that does not match must leave OnShake unsent too, not just the listener's
        // events.
        EXPECT_EQ(count("OnShake swipe") - shakes, c.fires ? 1 : 0) << "OnShake goes to the object first";
    }
}

TEST_F(TouchListeners, WipeCompletesOnTheDragAfterReachingItsTarget) {
    auto& stain = comp<WipeListener>("Items/stain");
    auto& sprite = comp<Sprite>("Items/stain");
    // Four frames of movement: four drag messages, 1 -> 0.75 -> 0.5 -> 0.25 -> 0.
    play("drag Items/stain Items/stain+40,0 0.0667");
    EXPECT_FLOAT_EQ(sprite.color.a, 0);
    EXPECT_EQ(sprite.color.r, 1) << "only the alpha changes";
    EXPECT_FALSE(stain.completed());
    EXPECT_EQ(count("event wiped"), 0);
    // Each intermediate value turns up exactly once, so every drag message took one step of 0.25
    // and none was skipped or applied twice.
    for (const char* line : {"0.75", "0.5", "0.25"}) EXPECT_EQ(count(line), 1) << line;

    // The alpha already stands at the target 0, so the first message of this drag completes the
    // wipe. The remaining messages must neither call the events again nor lower the alpha from the
    // finish value.
    play("drag Items/stain Items/stain+40,0 0.0667");
    EXPECT_TRUE(stain.completed());
    EXPECT_EQ(count("event wiped"), 1);
    EXPECT_FLOAT_EQ(sprite.color.a, 0.1f) << "the finish value is shown once complete";
    // A longer drag over a completed wipe must change nothing.
    play("drag Items/stain Items/stain+40,0 0.3");
    EXPECT_EQ(count("event wiped"), 1);
    EXPECT_FLOAT_EQ(sprite.color.a, 0.1f);
}

TEST_F(TouchListeners, ForcedWipeListensToTheForcedStreamOnly) {
    auto& smudge = comp<Sprite>("Items/smudge");
    // With a modifier of -0.5, four plain drag messages would have emptied the alpha, so a value
    // still at 1 means that none of them arrived.
    play("drag Items/smudge Items/smudge+30,0 0.0667");
    EXPECT_FLOAT_EQ(smudge.color.a, 1) << "plain drags do not reach a forced wipe";

    // Forced mode belongs to the touch engine, while forcedDrag belongs to the listener; the
    // smudge is wiped once both are set. The drag begins 80 pixels above its centre, outside the
    // collider's half height of about 54, so the smudge was not under the finger at the press.
    game().findComponent<TouchEngine>()->isForced = true;
    // The drag starts on empty space and slides over the smudge.
    play("drag Items/smudge+0,80 Items/smudge 0.1\nwait 0.1");
    EXPECT_TRUE(comp<WipeListener>("Items/smudge").completed());
    EXPECT_EQ(count("event smudge"), 1);
}

TEST_F(TouchListeners, DragStaysInItsAreaOnItsAxis) {
    SceneObject& slider = object("Items/slider");
    // 55 pixels at about 109 per unit is 0.505 units, hence the tolerance of 0.02. The 40 pixels
    // upwards must leave no trace.
    play("drag Items/slider Items/slider+55,40");  // about half a unit right, and up
    EXPECT_NEAR(slider.position().x, 0.5f, 0.02f);
    EXPECT_FLOAT_EQ(slider.position().y, -2) << "lockY keeps the height";
    // The target is 340 pixels right of the centre, about 3.1 units, well past the limit of 1.
    play("drag Items/slider 700,1100");
    EXPECT_FLOAT_EQ(slider.position().x, 1) << "one unit right of the start at most";
    EXPECT_FLOAT_EQ(slider.position().y, -2);
    // The slider now stands at 1. Were the area measured from there, it would span 0 to 2 and the
    // slider would stop at 0; reaching -1 proves that the area stays tied to the starting
    // position.
    play("drag Items/slider 0,10");
    EXPECT_FLOAT_EQ(slider.position().x, -1) << "the limits are measured from the scene's start";
    EXPECT_FLOAT_EQ(slider.position().y, -2);
    EXPECT_FLOAT_EQ(slider.position().z, 0);
}

TEST_F(TouchListeners, RotationFollowsTheFinger) {
    SceneObject& wheel = object("Items/wheel");
    // The finger goes from the wheel's right side (0 degrees) to its top (90 degrees), so the
    // wheel turns by the difference, 90.
    play("down Items/wheel+40,0\nmove Items/wheel+0,40\nup");
    EXPECT_NEAR(wheel.localRotation().z, 90, 0.5f) << "a quarter turn counter-clockwise";
    // Back from 90 through the corner at 45 to 0 is a turn of -90. Added to the 90 the wheel
    // already has, it gives 0; a drag that began again from zero would end at -90.
    play("down Items/wheel+0,40\nmove Items/wheel+40,40\nmove Items/wheel+40,0\nup");
    EXPECT_NEAR(wheel.localRotation().z, 0, 0.5f) << "the turn adds to the rotation the drag began with";
}

TEST_F(TouchListeners, SoundClickPlaysOrLogsTheMissingSound) {
    auto& bell = comp<AudioSource>("Items/bell");
    // The bell's clip loops, so it is still playing when checked, however short the sound is.
    play("tap Items/bell");
    EXPECT_TRUE(bell.isPlaying());
    play("tap Items/mute");
    EXPECT_EQ(count("AudioSource missing on Items/mute"), 1) << "onDown without onClick: the press plays, the click does not";
    // Without this stop the loop from the first tap would still be running, and the check of the
    // disabled bell would fail.
    bell.stop();
    play("call Items/bell touchableDisable\ntap Items/bell");
    EXPECT_FALSE(bell.isPlaying());
}

TEST_F(TouchListeners, ItemDroppedOnAnObjectTellsBoth) {
    // The key follows the finger, so at the release its own collider lies over the chest. The
    // chest can be found only if the search passes over the dragged item.
    play("drag Items/key Items/chest");
    EXPECT_EQ(count("OnTouchListener key key"), 1);
    EXPECT_EQ(count("OnItemTouch chest key"), 1) << "the item's own collider is looked through";
    // This point is about 0.2 units below the bell's collider, the nearest one. The shorter search
    // texts below count messages to whichever object, so totals still at 1 mean this drop told
    // nobody.
    play("drag Items/key 100,100");
    EXPECT_EQ(count("OnItemTouch"), 1) << "nothing under the release point: nothing is sent";
    EXPECT_EQ(count("OnTouchListener"), 1);
}

}  // namespace
}  // namespace kh
