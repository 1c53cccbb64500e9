// Object switches and animation helpers, called the way event lists and level scripts call them.
#include "engine/anim/animator.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/tween/tween_position.h"
#include "game/interaction/animator_set_trigger.h"
#include "game/interaction/object_events.h"
#include "game/interaction/target_transform.h"
#include "game/interaction/tween_sequence.h"
#include "tests/interaction/interaction_fixture.h"

namespace kh {
namespace {

// The lamp starts Kinematic, so a switch of its body has a known side to start from. a, b and c
// log their own ends to prove the order; d, e and f log nothing and serve the sequence that is
// stopped halfway.
const char* kSwitchScene = R"(
object "Items" {
  object "lamp" { position -2 3; Sprite { picture rect }; BoxCollider { size 1 1 }
    Rigidbody { bodyType Kinematic; gravityScale 0 }; ObjectEvents { targetObject PhysicsBody; targetAction Swith }
    TouchListener { events { call "Probe" EventProbe.note "lamp" } } }
  object "lever" { position 2 3; BoxCollider { size 1 1 }
    TouchListener { events { call "Items/lamp" ObjectEvents.objectOff } } }
  object "relight" { position 2 1; BoxCollider { size 1 1 }
    TouchListener { events { call "Items/lamp" SceneObject.setActive true } } }
  object "door" {
    Animator {
      clips { clip "opening" { curve "" scaleX { key 0 1; key 0.2 0.5 } } }
      states { state "closed"; state "open" "opening" }
      transitions { transition "closed" "open" trigger "open" }
      defaultState "closed"
    }
    AnimatorSetTrigger { animator "Items/door"; trigger "open" }
  }
  object "fan" { TweenContinuousRotation { eulerAngles 0 0 2 } }
  object "a" { TweenPosition { from 0 0 0; to 1 0 0; duration 0.2; onFinished { call "Probe" EventProbe.note "a done" } } }
  object "b" { TweenPosition { from 0 0 0; to 1 0 0; duration 0.2; onFinished { call "Probe" EventProbe.note "b done" } } }
  object "c" { TweenPosition { from 0 0 0; to 1 0 0; duration 0.2; onFinished { call "Probe" EventProbe.note "c done" } } }
  object "sequence" { TweenSequence { tweeners [ "Items/a" "Items/b" "Items/c" ]
    onFinished { call "Probe" EventProbe.note "sequence done" } } }
  object "d" { TweenPosition { from 0 0 0; to 1 0 0; duration 0.2 } }
  object "e" { TweenPosition { from 0 0 0; to 1 0 0; duration 0.2 } }
  object "f" { TweenPosition { from 0 0 0; to 1 0 0; duration 0.2 } }
  object "halfway" { TweenSequence { tweeners [ "Items/d" "Items/e" "Items/f" ]
    onFinished { call "Probe" EventProbe.note "halfway done" } } }
}
)";

class Switches : public InteractionTest {
protected:
    void SetUp() override { load(kSwitchScene); }
    // Place of the first line that is exactly `text`, or -1. Comparing two places tells which was
    // logged first.
    int lineIndex(std::string_view text) const {
        const auto& h = setup->game().log().history();
        for (size_t i = 0; i < h.size(); ++i)
            if (h[i] == text) return int(i);
        return -1;
    }
};

TEST_F(Switches, ObjectEventsSwitchEachAspect) {
    auto& lamp = comp<ObjectEvents>("Items/lamp");
    auto& body = comp<Rigidbody>("Items/lamp");
    lamp.switchState();
    EXPECT_EQ(body.bodyType, BodyType::Dynamic);
    lamp.runAction();  // Swith
    EXPECT_EQ(body.bodyType, BodyType::Kinematic);

    using O = ObjectEvents::Object;
    using A = ObjectEvents::Action;
    lamp.targetObject = O::Sprite;
    // Off and On set a fixed state, Swith turns the last one round: false, true, then false and
    // true again.
    for (auto [action, visible] : {std::pair{A::Off, false}, {A::On, true}, {A::Swith, false}, {A::Swith, true}}) {
        lamp.targetAction = action;
        lamp.runAction();
        EXPECT_EQ(comp<Sprite>("Items/lamp").visible, visible);
        EXPECT_EQ(lamp.isEnabled(), visible);
    }
    // The collider calls work whatever targetObject says, here still Sprite.
    lamp.colliderOff();
    EXPECT_FALSE(comp<BoxCollider>("Items/lamp").colliderEnabled());
    lamp.colliderOn();
    EXPECT_TRUE(comp<BoxCollider>("Items/lamp").colliderEnabled());

    // A number outside the enum: isEnabled answers false and logs it once, and turnOn must leave
    // the lamp's object as it was.
    lamp.targetObject = static_cast<O>(7);
    EXPECT_FALSE(lamp.isEnabled());
    EXPECT_EQ(lines("ObjectActivity: Target - not handled!"), 1);
    lamp.turnOn();  // nothing to switch
    EXPECT_TRUE(object("Items/lamp").activeSelf());

    lamp.playSound();
    EXPECT_EQ(count("AudioSource missing on Items/lamp"), 1);
}

TEST_F(Switches, ObjectOffTakesTheObjectOutUntilReactivated) {
    play("tap Items/lever");
    EXPECT_FALSE(object("Items/lamp").activeSelf());
    // The lamp's (-2, 3) in pixels, at 1200 pixels for 11 units: 360 - 2 * 109.1 = 142 and 600 + 3
    // * 109.1 = 927. Coordinates hit the spot whether or not the object is on.
    play("tap 142,927");  // where the lamp stands: an inactive object is never hit
    EXPECT_EQ(count("event lamp"), 0);
    // The event reaches the lamp although it is inactive; otherwise the button could not switch it
    // on again.
    play("tap Items/relight\nexpect active Items/lamp\ntap Items/lamp");
    EXPECT_EQ(count("event lamp"), 1);
}

TEST_F(Switches, AnimatorTriggerAndContinuousRotation) {
    play("call Items/door@AnimatorSetTrigger setTrigger\nframes 2");
    EXPECT_EQ(comp<Animator>("Items/door").currentState(), "open");

    SceneObject& fan = object("Items/fan");
    play("wait 0.5");
    EXPECT_FLOAT_EQ(fan.localRotation().z, 0) << "rotate starts off";
    play("call Items/fan play\nwait 0.2");
    float turned = fan.localRotation().z;
    // 20 degrees are ten steps in 0.2 s; the tolerance of 2.1 lets one step more or less fall into
    // the wait.
    EXPECT_NEAR(turned, 20, 2.1f) << "2 degrees per physics step";
    play("call Items/fan stop\nwait 0.2");
    EXPECT_FLOAT_EQ(fan.localRotation().z, turned);
}

TEST_F(Switches, SequencePlaysItsTweenersInOrderThenFinishesOnce) {
    auto& sequence = comp<TweenSequence>("Items/sequence");
    // Each tweener takes 0.2 s, so at 0.1 s the first is halfway and the others have not begun;
    // after 0.8 s more, the 0.6 s of the whole row are over.
    play("wait 0.1");
    EXPECT_GT(object("Items/a").localPosition().x, 0);
    EXPECT_FLOAT_EQ(object("Items/b").localPosition().x, 0) << "the later tweeners wait for their turn";
    EXPECT_FLOAT_EQ(object("Items/c").localPosition().x, 0);
    play("wait 0.8");
    for (const char* name : {"Items/a", "Items/b", "Items/c"}) EXPECT_FLOAT_EQ(object(name).localPosition().x, 1) << name;
    int a = lineIndex("event a done"), b = lineIndex("event b done"), c = lineIndex("event c done");
    int done = lineIndex("event sequence done");
    // The -1 of a missing line would pass as earliest, so the first place is checked to be there;
    // the others must then come after it.
    EXPECT_TRUE(a >= 0 && a < b && b < c && c < done) << a << " " << b << " " << c << " " << done;
    EXPECT_EQ(lines("event sequence done"), 1);
    EXPECT_FALSE(sequence.enabled());
    play("wait 0.5");
    EXPECT_EQ(lines("event sequence done"), 1);
}

TEST_F(Switches, DisablingASequenceHalfwayStopsTheRunningTweener) {
    auto& halfway = comp<TweenSequence>("Items/halfway");
    play("wait 0.3");  // d is done, e is running
    EXPECT_FLOAT_EQ(object("Items/d").localPosition().x, 1);
    float e = object("Items/e").localPosition().x;
    EXPECT_GT(e, 0);
    EXPECT_LT(e, 1);
    // Stopping has to leave the running tweener where it is, not jump it to its end; the next one
    // must not start and the finish events must not fire.
    halfway.setEnabled(false);
    play("wait 0.6");
    EXPECT_FLOAT_EQ(object("Items/e").localPosition().x, e);
    EXPECT_FLOAT_EQ(object("Items/f").localPosition().x, 0);
    EXPECT_EQ(count("halfway done"), 0);
}

TEST_F(Switches, SequenceBuiltByCode) {
    SceneObject* o = game().createObject("built", nullptr);
    auto* first = o->add<TweenPosition>();
    first->to = {0, 2, 0};
    first->duration = 0.1f;
    // Off from the start, so that the tweener does not play by itself before the sequence gives it
    // its turn.
    first->setEnabled(false);
    TweenSequence* seq = TweenSequence::Begin(*o, 1);
    // Kept off until the tweener and the callback are in place; enabling it below starts the run.
    // The 20 frames are 0.33 s, enough for the 0.1 s tween.
    seq->setEnabled(false);
    seq->addTweener(first);
    int finished = 0;
    seq->addOnFinished([&finished] { ++finished; });
    seq->setEnabled(true);
    frames(20);
    EXPECT_FLOAT_EQ(o->localPosition().y, 2);
    EXPECT_EQ(finished, 1);
}

TEST_F(Switches, TargetTransformPlacesItsObjectInOrder) {
    load(R"(object "shelf" { position 1 1; scale 2 2 1 }
object "cup" { position -1 0; TargetTransform { parentTransform "shelf"; position 0.5 0 0; isRotation true; rotation 0 0 90 } })");
    SceneObject& cup = object("cup");
    play("call cup execute");
    EXPECT_EQ(cup.parent(), &object("shelf"));
    // The shelf's 1 plus 0.5 times its scale of 2 is 2; set before the change of parent, 0.5 would
    // have been a world position.
    EXPECT_FLOAT_EQ(cup.position().x, 2) << "the local position is set under the new parent";
    EXPECT_FLOAT_EQ(cup.localRotation().z, 90);
    // World size 1 under a parent of scale 2 needs a local scale of 0.5.
    EXPECT_FLOAT_EQ(cup.localScale().x, 0.5f) << "isScale off: the scale that kept its world size stays";

    // The reverse order: the cup already hangs under the shelf, so placing the shelf under the cup
    // would close a ring and is refused.
    auto* loop = object("shelf").add<TargetTransform>();
    loop->parentTransform = ObjectRef(&cup);
    loop->execute();
    EXPECT_EQ(object("shelf").parent(), nullptr) << "an object never goes under its own child";
    EXPECT_EQ(count("shelf cannot become a child of shelf/cup"), 1);
}

TEST_F(Switches, CameraAspectFixesEveryCamera) {
    load(R"(object "Wide" { Camera { aspect 1.5; depth 2 } }
object "Aspect" { CameraAspect { } })");
    frames(1);
    int cameras = 0;
    game().forEachObject([&](SceneObject& o) {
        for (Camera* c : o.getAll<Camera>()) {
            ++cameras;
            // 0.6 is 720 / 1200, the width over height of the reference screen; the Wide camera
            // began at 1.5.
            EXPECT_FLOAT_EQ(c->aspect, 0.6f) << o.path();
        }
    });
    // Main Camera and Wide at least; without this the loop could pass having checked none.
    EXPECT_GE(cameras, 2);
}

}  // namespace
}  // namespace kh
