/*
 * Drives the Animator state machine both from scene text, through the fixture's door, and from
 * states and transitions added in code. A test sets triggers or flags, runs frames and then reads
 * the current state, the transform or what the probe heard. The frames matter, because a trigger
 * is only stored until a frame lets a transition take it. They last 1/60 s, so the half-second
 * clips take 30.
 */
#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "engine/scene/scene_library.h"
#include "tests/anim/anim_test_support.h"

namespace kh {
namespace {

// A door: closed, opening on the trigger "open", open once the swing has played.
const char* kDoorScene = R"(
object "door" {
  AnimProbe { }
  Animator {
    clips {
      clip "swing" { curve "" rotationZ { key 0 0; key 0.5 -90 } }
      clip "wobble" { loop true; curve "" positionX { key 0 0; key 0.25 0.1; key 0.5 0 } }
    }
    states { state "closed"; state "opening" "swing"; state "open" "wobble"; state "broken" }
    transitions {
      transition "closed" "opening" trigger "open"
      transition "opening" "open" exitTime
      transition any "broken" trigger "kick" when "fragile" true
    }
  }
}
)";

// Gives each test its own game with a freshly loaded door. The three pointers lead into that game,
// so they are good only as long as it lives; the SceneLibrary is needed only during SetUp.
struct AnimatorFixture : ::testing::Test {
    Game game;
    SceneObject* door = nullptr;
    Animator* animator = nullptr;
    AnimProbe* probe = nullptr;
    void SetUp() override {
        std::string data = std::string(KH_SOURCE_DIR) + "/data";
        SceneLibrary lib(ContentPaths{data, std::string(KH_SOURCE_DIR) + "/game/levels"});
        auto errors = lib.loadText(game, kDoorScene, "door.scene");
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the pointers below are
        // not used unset.
        ASSERT_TRUE(errors.empty()) << errors.front();
        door = game.find("door");
        animator = door->get<Animator>();
        probe = door->get<AnimProbe>();
    }
};

TEST_F(AnimatorFixture, ATriggerMovesToTheNextStateAndPlaysItsClip) {
    runFrames(game, 10);
    EXPECT_EQ(animator->currentState(), "closed");
    EXPECT_EQ(door->localRotation().z, 0);
    animator->setTrigger("open");
    game.frame(1.0f / 60);
    EXPECT_EQ(animator->currentState(), "opening");
    EXPECT_FALSE(animator->isTriggerSet("open"));  // used up
    runFrames(game, 15);
    // 15 of the swing's 30 frames give half of -90. The frame that took the trigger does not
    // count, as one more would add about 3 degrees and miss the tolerance.
    EXPECT_NEAR(door->localRotation().z, -45, 0.1f);
    // The swing's end: the message, then the exit-time transition into the looping state.
    runFrames(game, 15);
    EXPECT_EQ(door->localRotation().z, -90);
    EXPECT_EQ(probe->heard, (std::vector<std::string>{"end:swing"}));
    game.frame(1.0f / 60);
    EXPECT_EQ(animator->currentState(), "open");
    runFrames(game, 120);
    EXPECT_EQ(animator->currentState(), "open");
    EXPECT_EQ(probe->heard.size(), 1u);  // loops never end
    EXPECT_EQ(door->localRotation().z, -90);  // the swing no longer writes
}

TEST_F(AnimatorFixture, ByNameTriggersAsEventListsFireThem) {
    EventList calls;
    calls.add(door, &typeOf<Animator>(), "setTrigger", Arg(std::string("open")));
    // Invoking only stores the trigger; the transition follows on the next frame.
    calls.invoke();
    game.frame(1.0f / 60);
    EXPECT_EQ(animator->currentState(), "opening");
}

TEST_F(AnimatorFixture, AnyStateTransitionsWaitForTheirFlags) {
    animator->setTrigger("kick");
    runFrames(game, 3);
    EXPECT_EQ(animator->currentState(), "closed");
    EXPECT_TRUE(animator->isTriggerSet("kick"));  // kept until a transition takes it
    animator->setBool("fragile", true);
    game.frame(1.0f / 60);
    EXPECT_EQ(animator->currentState(), "broken");
    // The transition starts from any state, "broken" included, so it can lead back into the state
    // it is already in.
    animator->setTrigger("kick");
    game.frame(1.0f / 60);
    EXPECT_EQ(animator->currentState(), "broken");
    EXPECT_FALSE(animator->isTriggerSet("kick"));  // re-entered, trigger used
    animator->setTrigger("open");
    // Withdrawn before a frame sees it; otherwise the "closed" state entered next would move
    // straight on to "opening".
    animator->resetTrigger("open");
    animator->play("closed");
    runFrames(game, 3);
    EXPECT_EQ(animator->currentState(), "closed");
}

TEST_F(AnimatorFixture, ADisabledAnimatorStandsStillAndResumes) {
    animator->setTrigger("open");
    runFrames(game, 10);
    float angle = door->localRotation().z;
    animator->setEnabled(false);
    runFrames(game, 60);
    EXPECT_EQ(door->localRotation().z, angle);
    EXPECT_EQ(animator->currentState(), "opening");
    animator->setEnabled(true);
    // About 21 of the swing's 30 frames are left. The state that follows moves only X, so the
    // angle then stays at -90.
    runFrames(game, 30);
    EXPECT_EQ(door->localRotation().z, -90);
}

TEST_F(AnimatorFixture, PlayingAnUnknownStateIsLogged) {
    game.frame(1.0f / 60);
    animator->play("ajar");
    EXPECT_EQ(animator->currentState(), "closed");
    EXPECT_TRUE(game.log().contains("Animator: no state \"ajar\" on \"door\""));
}

TEST(Animator, CodeBuiltMachineWithAToggleTrigger) {
    // A menu panel that the trigger "show_menu" opens and closes, in real time so a paused
    // game can still show it.
    Game game;
    auto* panel = game.createObject("main_menu");
    auto* a = panel->add<Animator>();
    a->unscaledTime = true;
    a->addClip(AnimationClip::build("show").key("", AnimChannel::PositionY, 0, -5).key("", AnimChannel::PositionY, 0.5f, 0));
    a->addClip(AnimationClip::build("hide").key("", AnimChannel::PositionY, 0, 0).key("", AnimChannel::PositionY, 0.5f, -5));
    a->addState("hidden");
    a->addState("shown", "show");
    a->addState("hiding", "hide");
    // One trigger serves all three transitions: it opens from "hidden" and "hiding" and closes
    // from "shown". Each setTrigger is used up by one transition, or the panel would run on from
    // "shown" to "hiding" by itself.
    a->addTransition({"hidden", "shown", "show_menu", {}, false});
    a->addTransition({"shown", "hiding", "show_menu", {}, false});
    a->addTransition({"hiding", "shown", "show_menu", {}, false});
    // With scaled time stopped, only unscaledTime lets the clips advance.
    game.clock().setTimeScale(0);
    a->setTrigger("show_menu");
    runFrames(game, 40);
    EXPECT_EQ(panel->localPosition().y, 0);
    a->setTrigger("show_menu");
    runFrames(game, 40);
    // Nothing leads back to "hidden", so the closed panel rests in "hiding".
    EXPECT_EQ(a->currentState(), "hiding");
    EXPECT_EQ(panel->localPosition().y, -5);
}

TEST(Animator, BadStatesAndTransitionsAreReported) {
    std::string data = std::string(KH_SOURCE_DIR) + "/data";
    SceneLibrary lib(ContentPaths{data, std::string(KH_SOURCE_DIR) + "/game/levels"});
    // In turn: a state without a name, a transition without a target, a trigger without a name, a
    // flag value that is neither true nor false, and an unknown word.
    const char* cases[] = {
        "states { state }",
        "transitions { transition \"a\" }",
        "transitions { transition \"a\" \"b\" trigger }",
        "transitions { transition \"a\" \"b\" when \"f\" maybe }",
        "transitions { transition \"a\" \"b\" soon }",
    };
    for (const char* c : cases) {
        Game game;
        auto errors = lib.loadText(game, std::string("object \"a\" { Animator { ") + c + " } }", "bad.scene");
        EXPECT_FALSE(errors.empty()) << c;
    }
}

}  // namespace
}  // namespace kh
