// Listeners of device motion and contacts: shakes through the accelerometer (and the desktop
// Ctrl+T shortcut), tilt pushing a body, contacts filtered by object.
#include "engine/physics/rigidbody.h"
#include "game/interaction/shake_listener.h"
#include "tests/interaction/interaction_fixture.h"

namespace kh {
namespace {

// The marble has no gravity, so tilt alone moves it. The floor spans x from -3 to 1, under both
// the rock at -2 and the ball at 0, so that both land and the target filter decides.
const char* kMotionScene = R"(
object "Items" {
  object "shaker" { EventProbe { }; ShakeListener { events { call "Probe" EventProbe.note "shake" } } }
  object "shakeOnce" { ShakeListener { removeAfterShake true; events { call "Probe" EventProbe.note "once only" } } }
  object "marble" { position 2 4; CircleCollider { radius 0.2 }; Rigidbody { gravityScale 0 }
    AccelerometerListener { isY false; power 5 } }
  // Two stones fall through a trigger area onto a floor that only listens for the ball.
  object "zone" { position -1 -1.5; BoxCollider { size 4 0.5; isTrigger true }
    CollisionListener { type Trigger; method Enter; events { call "Probe" EventProbe.note "zone" } } }
  object "floor" { position -1 -3; BoxCollider { size 4 0.5 }
    CollisionListener { targetObject "Items/ball"; events { call "Probe" EventProbe.note "floor" } } }
  object "rock" { position -2 -1; CircleCollider { radius 0.2 }; Rigidbody { } }
  object "ball" { position 0 0; CircleCollider { radius 0.2 }; Rigidbody { } }
}
)";

class MotionListeners : public InteractionTest {
protected:
    void SetUp() override { load(kMotionScene); }
};

TEST_F(MotionListeners, ShakesFireOncePerJoltAndOncePerAxis) {
    // Ctrl+T is one jolt on x, seen by one physics step: one shake per press.
    play("key ctrl+t\nwait 0.2");
    EXPECT_EQ(count("event shake"), 1);
    EXPECT_EQ(count("OnShake shaker"), 1);
    // lines compares whole lines, so "OnShake shaker" is not counted with them.
    EXPECT_EQ(lines("Shake"), 2) << "one log line per listener that shook";
    EXPECT_EQ(count("event once only"), 1);
    EXPECT_EQ(object("Items/shakeOnce").get<ShakeListener>(), nullptr) << "removeAfterShake takes it off its object";

    play("key ctrl+t\nwait 0.2");
    EXPECT_EQ(count("event shake"), 2);
    EXPECT_EQ(count("event once only"), 1);

    // A jolt on two axes in one physics step fires twice.
    play("tilt 3 3 0\ntilt 0 -1 0\nwait 0.5");
    // Two presses gave 2; x and y add one each, and the way back to rest adds none.
    EXPECT_EQ(count("event shake"), 4);
}

TEST_F(MotionListeners, HeldTiltBelowTheThresholdDoesNotShake) {
    // Both ways of tilting, a set value of 1.5 on x and a held arrow key, stay too weak to count
    // as a shake even over a full second.
    play("tilt 1.5 -1 0\nwait 1\ntilt 0 -1 0\nwait 1\nhold right 1");
    EXPECT_EQ(count("event shake"), 0);
}

TEST_F(MotionListeners, ArrowKeysPushTheBodyOnItsAllowedAxis) {
    auto& marble = comp<Rigidbody>("Items/marble");
    play("hold right 0.3");
    EXPECT_GT(marble.velocity().x, 0.5f);
    EXPECT_FLOAT_EQ(marble.velocity().y, 0) << "isY false";
    // Twice as long as the push to the right: the first half undoes the speed gained, the second
    // turns it negative.
    play("hold left 0.6");
    EXPECT_LT(marble.velocity().x, 0);
    // Up tilts y, the axis this listener leaves out.
    play("hold up 0.3");
    EXPECT_FLOAT_EQ(marble.velocity().y, 0);
}

TEST_F(MotionListeners, CollisionListenerWithATargetIgnoresOtherObjects) {
    play("wait 2");
    // A trigger does not stop bodies, so each stone enters the zone once and goes on to the floor.
    EXPECT_EQ(count("event zone"), 2) << "no target: every object entering the area";
    EXPECT_EQ(count("event floor"), 1) << "the rock lands too but is not the target";
}

}  // namespace
}  // namespace kh
