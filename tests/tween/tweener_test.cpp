#include <gtest/gtest.h>

#include "engine/scene/scene_library.h"
#include "engine/tween/tween_alpha.h"
#include "engine/tween/tween_color.h"
#include "engine/tween/tween_position.h"
#include "engine/tween/tween_rotation.h"
#include "engine/tween/tween_scale.h"
#include "engine/tween/tween_system.h"
#include "engine/tween/tween_volume.h"
#include "tests/tween/tween_test_support.h"

namespace kh {
namespace {

// Counts the finished notices that scene data wires to it.
class FinishCounter : public Component {
public:
    int count = 0;
    void finished() { ++count; }
    static void describe(TypeBuilder<FinishCounter>& t) { t.method("finished", &FinishCounter::finished); }
};
KH_COMPONENT(FinishCounter)

struct TweenerFixture : ::testing::Test {
    Game game;
    SceneObject* box = nullptr;
    void SetUp() override {
        TweenSystem::of(game);
        box = game.createObject("box");
    }
    TweenPosition* slider(float seconds) {
        auto* t = box->add<TweenPosition>();
        t->from = {0, 0, 0};
        t->to = {6, 0, 0};
        t->duration = seconds;
        return t;
    }
};

TEST_F(TweenerFixture, PlaysForwardThenReverseAndResets) {
    auto* t = slider(1);
    int finished = 0;
    t->addOnFinished([&] { ++finished; });
    runFrames(game, 30);
    EXPECT_NEAR(box->localPosition().x, 3, 0.01f);
    EXPECT_NEAR(t->tweenFactor(), 0.5f, 0.01f);
    runFrames(game, 30);
    EXPECT_EQ(box->localPosition().x, 6);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(t->enabled());  // a Once tweener switches itself off at its end

    t->playReverse();
    runFrames(game, 15);
    EXPECT_NEAR(box->localPosition().x, 4.5f, 0.01f);
    EXPECT_FALSE(t->playingForward());
    runFrames(game, 45);
    EXPECT_EQ(box->localPosition().x, 0);
    EXPECT_EQ(finished, 2);

    t->playForward();
    runFrames(game, 30);
    t->resetToBeginning();  // back to the start at once, still playing
    EXPECT_EQ(box->localPosition().x, 0);
    EXPECT_TRUE(t->enabled());
    runFrames(game, 60);
    EXPECT_EQ(box->localPosition().x, 6);
    EXPECT_EQ(finished, 3);
}

TEST_F(TweenerFixture, DisablingStopsWhereItIsAndEnablingGoesOnForwards) {
    auto* t = slider(1);
    runFrames(game, 30);
    t->setEnabled(false);
    runFrames(game, 30);
    EXPECT_NEAR(box->localPosition().x, 3, 0.01f);
    t->playReverse();
    runFrames(game, 6);
    t->setEnabled(false);
    t->setEnabled(true);
    EXPECT_TRUE(t->playingForward());
    runFrames(game, 60);
    EXPECT_EQ(box->localPosition().x, 6);
}

TEST_F(TweenerFixture, ToggleTurnsBackFromWhereItIs) {
    auto* t = slider(1);
    runFrames(game, 30);
    t->toggle();
    EXPECT_FALSE(t->playingForward());
    runFrames(game, 60);
    EXPECT_EQ(box->localPosition().x, 0);
    t->toggle();
    EXPECT_TRUE(t->playingForward());
}

TEST_F(TweenerFixture, PingPongBouncesWithoutEverFinishing) {
    auto* t = slider(0.5f);
    t->style = TweenStyle::PingPong;
    int finished = 0;
    t->addOnFinished([&] { ++finished; });
    runFrames(game, 30);  // at the far end
    EXPECT_NEAR(box->localPosition().x, 6, 0.01f);
    runFrames(game, 15);  // half way back
    EXPECT_NEAR(box->localPosition().x, 3, 0.01f);
    EXPECT_FALSE(t->playingForward());
    runFrames(game, 15);
    EXPECT_NEAR(box->localPosition().x, 0, 0.01f);
    runFrames(game, 600);
    EXPECT_TRUE(t->enabled());
    EXPECT_EQ(finished, 0);
    // A frame longer than several bounces lands where the bounces would have put it.
    game.frame(1.25f);  // 2.5 lengths
    EXPECT_GE(t->tweenFactor(), 0);
    EXPECT_LE(t->tweenFactor(), 1);
}

TEST_F(TweenerFixture, LoopStartsOverAtTheEnd) {
    auto* t = slider(1);
    t->style = TweenStyle::Loop;
    runFrames(game, 75);
    EXPECT_NEAR(box->localPosition().x, 1.5f, 0.01f);
    EXPECT_TRUE(t->enabled());
}

TEST_F(TweenerFixture, DelayWaitsEachTimeItStarts) {
    auto* t = slider(0.5f);
    t->delay = 0.5f;
    t->resetToBeginning();
    runFrames(game, 29);
    EXPECT_EQ(box->localPosition().x, 0);
    runFrames(game, 31);
    EXPECT_EQ(box->localPosition().x, 6);
    t->playReverse();
    runFrames(game, 29);
    EXPECT_EQ(box->localPosition().x, 6);
    runFrames(game, 16);
    EXPECT_NEAR(box->localPosition().x, 3, 0.25f);
}

TEST_F(TweenerFixture, ThreeTweenersChainedByTheirCallbacks) {
    auto* a = game.createObject("a");
    auto* b = game.createObject("b");
    auto* c = game.createObject("c");
    auto* ta = TweenPosition::Begin(*a, 0.5f, {1, 0, 0});
    auto* tb = TweenScale::Begin(*b, 0.5f, {2, 2, 2});
    auto* tc = TweenRotation::Begin(*c, 0.5f, {0, 0, 300});
    tb->setEnabled(false);
    tc->setEnabled(false);
    std::vector<std::string> order;
    ta->addOnFinished([&] { order.push_back("a"); tb->playForward(); });
    tb->addOnFinished([&] { order.push_back("b"); tc->playForward(); });
    tc->addOnFinished([&] { order.push_back("c"); });
    runFrames(game, 30);
    EXPECT_EQ(order, (std::vector<std::string>{"a"}));
    EXPECT_EQ(b->localScale(), Vec3(1, 1, 1));
    runFrames(game, 30);
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b"}));
    EXPECT_NEAR(c->localRotation().z, 0, 1e-4f);
    runFrames(game, 15);
    EXPECT_NEAR(c->localRotation().z, 150, 0.5f);  // the long way round
    runFrames(game, 30);
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(a->localPosition(), Vec3(1, 0, 0));
    EXPECT_EQ(b->localScale(), Vec3(2, 2, 2));
    EXPECT_EQ(c->localRotation().z, 300);
}

TEST_F(TweenerFixture, ACallbackThatReplaysItKeepsItRunning) {
    auto* t = slider(0.25f);
    int legs = 0;
    t->addOnFinished([&] {
        if (++legs == 1) t->playReverse();  // there and back
    });
    runFrames(game, 40);
    EXPECT_EQ(legs, 2);
    EXPECT_EQ(box->localPosition().x, 0);
    EXPECT_FALSE(t->enabled());
}

TEST_F(TweenerFixture, BeginReusesTheTweenerAndStartsFromTheCurrentValue) {
    box->add<TestTint>()->color = Color(1, 1, 1, 1);
    auto* sound = box->add<TestVolume>();
    auto* first = TweenAlpha::Begin(*box, 0.5f, 0);
    runFrames(game, 15);
    auto* again = TweenAlpha::Begin(*box, 0.5f, 1);
    EXPECT_EQ(first, again);
    EXPECT_NEAR(again->from, 0.5f, 0.02f);
    runFrames(game, 30);
    EXPECT_EQ(box->get<TestTint>()->color.a, 1);

    int finished = 0;
    auto* v = TweenVolume::Begin(*box, 0, 0.2f);  // duration 0: at once
    v->addOnFinished([&] { ++finished; });
    EXPECT_EQ(sound->level, 0.2f);
    game.frame(1.0f / 60);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(v->enabled());

    auto* col = TweenColor::Begin(*box, 0.5f, Color(0, 0, 1, 1));
    runFrames(game, 30);
    EXPECT_EQ(box->get<TestTint>()->color, Color(0, 0, 1, 1));
    EXPECT_FALSE(col->enabled());
}

TEST_F(TweenerFixture, TweenersFollowGameTimeUnlessTold) {
    auto* t = slider(1);
    auto* menu = game.createObject("menu");
    auto* m = TweenPosition::Begin(*menu, 1, {6, 0, 0});
    m->ignoreTimeScale = true;
    game.clock().setTimeScale(0);
    runFrames(game, 60);
    EXPECT_EQ(t->tweenFactor(), 0);
    EXPECT_EQ(menu->localPosition().x, 6);
}

TEST(TweenerScene, ScenePlaysItAtStartAndRunsItsFinishedList) {
    Game game;
    TweenSystem::of(game);
    std::string dir = std::string(KH_SOURCE_DIR) + "/data";
    SceneLibrary lib(ContentPaths{dir, std::string(KH_SOURCE_DIR) + "/game/levels"});
    auto errors = lib.loadText(game, R"(
object "counter" { FinishCounter { } }
object "door" {
  TweenRotation { to 0 0 90; duration 0.5; easing EaseInOut; onFinished { call "counter" FinishCounter.finished } }
  TweenScale { from 1 1 1; to 2 2 1; duration 0.5; enabled false }
}
)",
                               "tweeners.scene");
    ASSERT_TRUE(errors.empty()) << errors.front();
    auto* door = game.find("door");
    runFrames(game, 40);
    EXPECT_EQ(door->localRotation().z, 90);
    EXPECT_EQ(door->localScale(), Vec3(1, 1, 1));  // disabled in the scene: stays put
    EXPECT_EQ(game.find("counter")->get<FinishCounter>()->count, 1);
    // By name, as event lists call it (the scale tweener is disabled, so messages miss it).
    EventList calls;
    calls.add(door, &typeOf<TweenScale>(), "playForward");
    calls.add(door, &typeOf<TweenRotation>(), "playForward");
    calls.invoke();
    runFrames(game, 40);
    EXPECT_EQ(door->localScale(), Vec3(2, 2, 1));
    EXPECT_EQ(game.find("counter")->get<FinishCounter>()->count, 2);  // the rotation ended again at once
}

}  // namespace
}  // namespace kh
