#include <gtest/gtest.h>

#include <functional>

#include "engine/tween/tweens.h"
#include "tests/tween/tween_test_support.h"

namespace kh {
namespace {

struct TweenFixture : ::testing::Test {
    Game game;
    SceneObject* box = nullptr;
    TestTint* tint = nullptr;
    TestVolume* sound = nullptr;
    void SetUp() override {
        TweenSystem::of(game);
        box = game.createObject("box");
        tint = box->add<TestTint>();
        sound = box->add<TestVolume>();
    }
};

// Each kind, started the everyday way, reaches its target in its time and reports once.
struct KindCase {
    const char* name;
    std::function<TweenHandle(SceneObject&)> start;
    std::function<bool(TweenFixture&)> atTarget;
};

TEST_F(TweenFixture, EveryKindReachesItsTargetAndReportsOnce) {
    std::vector<KindCase> cases = {
        {"position", [](SceneObject& o) { return tweenPosition(o, {1, 2, 3}, 0.5f); },
         [](TweenFixture& f) { return f.box->localPosition() == Vec3(1, 2, 3); }},
        {"rotation", [](SceneObject& o) { return tweenRotation(o, {0, 0, 90}, 0.5f); },
         [](TweenFixture& f) { return f.box->localRotation() == Vec3(0, 0, 90); }},
        {"scale", [](SceneObject& o) { return tweenScale(o, {2, 2, 1}, 0.5f); },
         [](TweenFixture& f) { return f.box->localScale() == Vec3(2, 2, 1); }},
        {"colour", [](SceneObject& o) { return tweenColor(o, {1, 0, 0, 0.5f}, 0.5f); },
         [](TweenFixture& f) { return f.tint->color == Color(1, 0, 0, 0.5f); }},
        {"alpha", [](SceneObject& o) { return tweenAlpha(o, 0, 0.5f); },
         [](TweenFixture& f) { return f.tint->color == Color(1, 0, 0, 0); }},  // after the colour case
        {"volume", [](SceneObject& o) { return tweenVolume(o, 0.25f, 0.5f); },
         [](TweenFixture& f) { return f.sound->level == 0.25f; }},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        int finished = 0;
        TweenHandle h = c.start(*box).setEasing(Easing::EaseInOut).onFinished([&] { ++finished; });
        runFrames(game, 15);  // a quarter second: on its way
        EXPECT_FALSE(c.atTarget(*this));
        EXPECT_TRUE(h.running());
        runFrames(game, 15);
        EXPECT_TRUE(c.atTarget(*this));
        EXPECT_EQ(finished, 1);
        EXPECT_FALSE(h.running());
        runFrames(game, 30);
        EXPECT_EQ(finished, 1);
    }
}

TEST_F(TweenFixture, AlphaKeepsTheColourAndTintsEveryTintable) {
    auto* second = box->add<TestTint>();
    tint->color = Color(0.2f, 0.4f, 0.6f, 1);
    second->color = Color(1, 0, 0, 1);
    tweenAlpha(*box, 0.5f, 0.2f);
    runFrames(game, 12);
    EXPECT_EQ(tint->color, Color(0.2f, 0.4f, 0.6f, 0.5f));
    EXPECT_EQ(second->color, Color(1, 0, 0, 0.5f));
}

TEST_F(TweenFixture, ANewTweenOfTheSameKindReplacesTheOldOneSilently) {
    int oldFinished = 0, newFinished = 0, scaleFinished = 0;
    tweenPosition(*box, {10, 0, 0}, 1).onFinished([&] { ++oldFinished; });
    tweenScale(*box, {2, 2, 2}, 1).onFinished([&] { ++scaleFinished; });  // another kind: untouched
    runFrames(game, 30);
    float xAtSwitch = box->localPosition().x;
    EXPECT_NEAR(xAtSwitch, 5, 0.01f);
    tweenPosition(*box, {0, 4, 0}, 0.5f).onFinished([&] { ++newFinished; });
    game.frame(1.0f / 60);
    EXPECT_LT(box->localPosition().x, xAtSwitch);  // the new tween starts from where the old one was
    runFrames(game, 60);
    EXPECT_EQ(box->localPosition(), Vec3(0, 4, 0));
    EXPECT_EQ(oldFinished, 0);
    EXPECT_EQ(newFinished, 1);
    EXPECT_EQ(scaleFinished, 1);
}

TEST_F(TweenFixture, DurationZeroSetsTheTargetAtOnceAndReportsOnce) {
    int finished = 0;
    tweenPosition(*box, {3, 3, 0}, 0).onFinished([&] { ++finished; });
    EXPECT_EQ(box->localPosition(), Vec3(3, 3, 0));  // before any frame
    tweenColor(*box, Color(0, 1, 0, 1), -1);           // negative counts as zero
    EXPECT_EQ(tint->color, Color(0, 1, 0, 1));
    game.frame(1.0f / 60);
    EXPECT_EQ(finished, 1);
    runFrames(game, 5);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(TweenSystem::of(game).runningCount(), 0u);
}

TEST_F(TweenFixture, RotationTurnsForwardThroughTheWholeAngle) {
    struct Case {
        float start, target, atHalf, atEnd;
    };
    // Both ends are taken in 0..360, so the turn never takes the short way back.
    Case cases[] = {
        {0, 300, 150, 300},
        {0, 359, 179.5f, 359},
        {300, 0, 150, 0},
        {-90, 90, 180, 90},   // -90 is read as 270
        {0, -60, 150, 300},   // -60 is written as 300
        {0, 360, 180, 360},   // a full turn stays a full turn
    };
    for (auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start << " -> " << c.target);
        box->setLocalRotation({0, 0, c.start});
        tweenRotation(*box, {0, 0, c.target}, 1);
        runFrames(game, 30);
        EXPECT_NEAR(box->localRotation().z, c.atHalf, 0.05f);
        runFrames(game, 30);
        EXPECT_NEAR(box->localRotation().z, c.atEnd, 1e-4f);
    }
}

TEST_F(TweenFixture, TimeScaleZeroFreezesGameTimeTweensButNotRealTimeOnes) {
    auto* menu = game.createObject("menu");
    tweenPosition(*box, {6, 0, 0}, 1);
    tweenPosition(*menu, {6, 0, 0}, 1).setIgnoreTimeScale(true);
    runFrames(game, 30);
    game.clock().setTimeScale(0);
    runFrames(game, 60);
    EXPECT_NEAR(box->localPosition().x, 3, 0.01f);
    EXPECT_EQ(menu->localPosition().x, 6);
    game.clock().setTimeScale(1);
    runFrames(game, 30);
    EXPECT_EQ(box->localPosition().x, 6);
}

TEST_F(TweenFixture, ATweenOfADestroyedObjectIsDroppedWithoutANotice) {
    int finished = 0;
    auto* doomed = game.createObject("doomed");
    tweenPosition(*doomed, {1, 0, 0}, 0.5f).onFinished([&] { ++finished; });
    tweenScale(*box, {2, 2, 2}, 0.5f);
    game.frame(1.0f / 60);
    game.destroy(doomed);
    runFrames(game, 60);
    EXPECT_EQ(finished, 0);
    EXPECT_EQ(TweenSystem::of(game).runningCount(), 0u);
    EXPECT_EQ(box->localScale(), Vec3(2, 2, 2));
}

TEST_F(TweenFixture, AFinishedNoticeMayStartTheNextTweenOfTheSameKind) {
    int legs = 0;
    tweenPosition(*box, {1, 0, 0}, 0.25f).onFinished([&] {
        ++legs;
        tweenPosition(*box, {1, 1, 0}, 0.25f).onFinished([&] { ++legs; });
    });
    runFrames(game, 40);
    EXPECT_EQ(legs, 2);
    EXPECT_EQ(box->localPosition(), Vec3(1, 1, 0));
}

TEST_F(TweenFixture, HandlesOutliveTheirTweens) {
    TweenHandle h = tweenPosition(*box, {1, 0, 0}, 0.1f);
    runFrames(game, 10);
    EXPECT_FALSE(h.running());
    h.setEasing(Easing::EaseInOut).onFinished([] { FAIL() << "an ended tween has no notices"; });
    h.cancel();
    TweenHandle stopped = tweenPosition(*box, {5, 0, 0}, 1);
    runFrames(game, 6);
    stopped.cancel();
    Vec3 where = box->localPosition();
    runFrames(game, 60);
    EXPECT_EQ(box->localPosition(), where);
}

}  // namespace
}  // namespace kh
