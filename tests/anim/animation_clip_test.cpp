/*
 * Checks keyframe animation from the bottom up: one curve sampled at chosen times, clips assembled
 * by the builder or read from scene text, and the Animation component playing them on objects.
 * Playback tests step a Game through runFrames at 1/60 s, so a frame count is also a point in clip
 * time. AnimProbe sits on the same object as the Animation and records events and end messages in
 * order.
 */
#include <gtest/gtest.h>

#include "engine/anim/animation.h"
#include "engine/anim/animation_clip.h"
#include "engine/scene/scene_library.h"
#include "tests/anim/anim_test_support.h"

namespace kh {
namespace {

TEST(AnimationCurve, EvaluatesBetweenAroundAndOnItsKeys) {
    // Easing belongs to the key that opens a segment, so the key at 1 shapes the stretch from 1 to
    // 2. The last key needs none, as nothing follows it.
    AnimationCurve c{"", AnimChannel::PositionX,
                     {{1, 10, KeyEasing::Linear}, {2, 20, KeyEasing::EaseInOut}, {3, 40, KeyEasing::Constant}, {4, 0}}};
    struct Case {
        float t, expected;
    };
    // At 2.25 the ease-in-out segment is a quarter done: 3 * 0.25^2 - 2 * 0.25^3 = 0.15625, so the
    // value is 20 + 20 * 0.15625 = 23.125, against 25 if it were linear.
    Case cases[] = {
        {0, 10},     // before the first key: its value
        {1, 10},     {1.5f, 15},  // linear
        {2.25f, 20 + 20 * 0.15625f},  // ease-in-out: slow start
        {2.5f, 30},  {3, 40},
        {3.9f, 40},  // constant holds until the next key
        {4, 0},      {9, 0},   // after the last key: its value
    };
    for (auto& k : cases) EXPECT_NEAR(c.evaluate(k.t), k.expected, 1e-4f) << "t = " << k.t;
    // A curve without keys yields 0 rather than reading a first key.
    EXPECT_EQ(AnimationCurve{}.evaluate(1), 0);
}

TEST(AnimationClip, BuilderSortsKeysAndMeasuresItsLength) {
    // The keys go in with the later one first, and both share a path and channel, so they must end
    // up in a single curve.
    AnimationClip clip = AnimationClip::build("c")
                             .key("", AnimChannel::ScaleX, 0.5f, 2)
                             .key("", AnimChannel::ScaleX, 0.1f, 1)
                             .event(0.8f, "halfway")
                             .done();
    ASSERT_EQ(clip.curves.size(), 1u);
    EXPECT_EQ(clip.curves[0].keys.front().time, 0.1f);
    // With no length set, the latest time in the clip decides; the event at 0.8 lies beyond the
    // last key at 0.5. An explicit length, as below, takes over.
    EXPECT_EQ(clip.duration(), 0.8f);
    clip.length = 2;
    EXPECT_EQ(clip.duration(), 2);
}

// The item's flight into a bar slot, built at run time with its keys.
TEST(AnimationClip, RunTimeFlightIntoASlotEndsInTheSlotAtBarSize) {
    Game game;
    auto* slot = game.createObject("slot");
    slot->setPosition({2, -4, 0});
    auto* item = game.createObject("key");
    item->setPosition({-1, 1, -1});
    item->setParent(slot);  // keeps its world position
    // Read only after setParent, since the curves write local values: (-1, 1, -1) minus the slot's
    // (2, -4, 0) is (-3, 5, -1).
    const Vec3 start = item->localPosition();
    const float c = 0.4f;
    auto* anim = item->add<Animation>();
    auto* probe = item->add<AnimProbe>();
    EXPECT_FALSE(anim->isPlaying());  // does not play by itself
    // The curves overlap in time: depth closes from 0 to 0.3, the sideways move runs from 0.2 to
    // 0.6, and the scale rises, holds and shrinks until 0.7, which is therefore the clip's length.
    anim->addClip(AnimationClip::build("pushToInventory")
                      .curve("", AnimChannel::PositionX, {{0.2f, start.x, KeyEasing::EaseInOut}, {0.6f, 0}})
                      .curve("", AnimChannel::PositionY, {{0.2f, start.y, KeyEasing::EaseInOut}, {0.6f, 0}})
                      .curve("", AnimChannel::PositionZ, {{0, start.z, KeyEasing::EaseInOut}, {0.3f, 0}})
                      .curve("", AnimChannel::ScaleX, {{0, 1}, {0.2f, 2}, {0.3f, 2}, {0.7f, c}})
                      .curve("", AnimChannel::ScaleY, {{0, 1}, {0.2f, 2}, {0.3f, 2}, {0.7f, c}})
                      .curve("", AnimChannel::ScaleZ, {{0, 1, KeyEasing::Constant}}));
    runFrames(game, 3);
    EXPECT_EQ(item->localPosition(), start);
    ASSERT_TRUE(anim->play("pushToInventory"));
    runFrames(game, 6);  // 0.1 s: it has popped up but not moved across yet
    EXPECT_EQ(item->localPosition().x, start.x);
    EXPECT_GT(item->localScale().x, 1.4f);
    runFrames(game, 12);  // 0.3 s: double size, depth already in the bar
    EXPECT_NEAR(item->localScale().x, 2, 1e-3f);
    EXPECT_NEAR(item->localPosition().z, 0, 1e-4f);
    // 6 + 12 + 24 = 42 frames reach the last key at 0.7, so final key values are expected exactly.
    runFrames(game, 24);  // 0.7 s
    EXPECT_EQ(item->localPosition(), Vec3(0, 0, 0));
    EXPECT_EQ(item->localScale(), Vec3(c, c, 1));
    EXPECT_EQ(item->position(), slot->position());
    EXPECT_FALSE(anim->isPlaying());
    EXPECT_EQ(probe->heard, (std::vector<std::string>{"end:pushToInventory"}));
    // One-shot: later frames leave the item to the game.
    item->setLocalScale({1, 1, 1});
    runFrames(game, 10);
    EXPECT_EQ(item->localScale(), Vec3(1, 1, 1));
    EXPECT_EQ(probe->heard.size(), 1u);
}

TEST(AnimationClip, SceneClipsDriveChildrenColoursPicturesActivityAndEvents) {
    Game game;
    std::string data = std::string(KH_SOURCE_DIR) + "/data";
    SceneLibrary lib(ContentPaths{data, std::string(KH_SOURCE_DIR) + "/game/levels"});
    // Curve paths are relative to the object that holds the Animation. A key gives its time first
    // and then the channel's values: three for position, four for color, one word for active.
    auto errors = lib.loadText(game, R"(
object "chest" {
  AnimProbe { }
  Animation {
    playAutomatically true
    clips {
      clip "open" {
        curve "lid" rotationZ { key 0 0 easeInOut; key 1 -100 }
        curve "lid/lock" position { key 0 0 0 0; key 1 1 2 3 }
        curve "lid/lock" color { key 0 1 1 1 1; key 1 1 0 0 0 }
        curve "lid/lock" picture { key 0 "emoji:🔒"; key 0.5 "emoji:🔓" }
        curve "glow" active { key 0 false; key 0.75 true }
        event 0.5 "halfway"
      }
    }
  }
  object "lid" { object "lock" { AnimSprite { } } }
  object "glow" { }
}
)",
                                   "chest.scene");
    ASSERT_TRUE(errors.empty()) << errors.front();
    auto* chest = game.find("chest");
    auto* lock = game.find("chest/lid/lock");
    auto* sprite = lock->get<AnimSprite>();
    auto* probe = chest->get<AnimProbe>();
    // The key at 0 has already been applied by loading, before any frame; plain find is not used
    // because the object is inactive.
    EXPECT_FALSE(game.findIncludingInactive("chest/glow")->activeSelf());  // shown at once
    // Half a second is half the clip: -100 * 0.5 = -50 for the lid, green halfway from 1 to 0, and
    // the picture key and event at 0.5 both reached.
    runFrames(game, 30);
    EXPECT_NEAR(game.find("chest/lid")->localRotation().z, -50, 0.5f);
    EXPECT_EQ(sprite->desc, "emoji:🔓");
    EXPECT_EQ(probe->heard, (std::vector<std::string>{"halfway"}));
    EXPECT_NEAR(sprite->color.g, 0.5f, 0.01f);
    runFrames(game, 31);
    EXPECT_EQ(lock->localPosition(), Vec3(1, 2, 3));
    EXPECT_EQ(sprite->color, Color(1, 0, 0, 0));
    EXPECT_TRUE(game.findIncludingInactive("chest/glow")->activeSelf());
    EXPECT_EQ(probe->heard, (std::vector<std::string>{"halfway", "end:open"}));
}

TEST(AnimationClip, BadClipDataIsReportedWithItsLine) {
    struct Case {
        const char* body;
        const char* mentions;
    };
    Case cases[] = {
        {"curve \"\" wobble { key 0 1 }", "unknown curve channel \"wobble\""},
        {"curve \"\" position { key 0 1 2 }", "3 values"},
        {"curve \"\" positionX { key 0 1 bouncy }", "unknown key easing"},
        {"curve \"\" positionX { frame 0 1 }", "key statements"},
        {"curve \"\" active { key 0 maybe }", "true or false"},
        {"event \"halfway\"", "event TIME"},
        {"speed 2", "unknown clip statement"},
    };
    std::string data = std::string(KH_SOURCE_DIR) + "/data";
    SceneLibrary lib(ContentPaths{data, std::string(KH_SOURCE_DIR) + "/game/levels"});
    for (auto& c : cases) {
        Game game;
        std::string text = std::string("object \"a\" {\n  Animation {\n    clips {\n      clip \"c\" {\n        ") +
                           c.body + "\n      }\n    }\n  }\n}\n";
        auto errors = lib.loadText(game, text, "bad.scene");
        ASSERT_FALSE(errors.empty()) << c.body;
        EXPECT_NE(errors.front().find(c.mentions), std::string::npos) << errors.front();
        EXPECT_NE(errors.front().find(":5"), std::string::npos) << errors.front();
    }
}

TEST(Animation, PlayingAMissingClipIsLoggedAndChangesNothing) {
    Game game;
    auto* o = game.createObject("o");
    auto* anim = o->add<Animation>();
    EXPECT_FALSE(anim->play("nothing"));
    EXPECT_TRUE(game.log().contains("Animation: no clip \"nothing\" on \"o\""));
    EXPECT_FALSE(anim->isPlaying());
}

TEST(Animation, LoopingClipsGoRoundAndTheirEventsComeEachTime) {
    Game game;
    auto* o = game.createObject("o");
    auto* probe = o->add<AnimProbe>();
    auto* anim = o->add<Animation>();
    anim->addClip(AnimationClip::build("bob").loop().length(0.5f).key("", AnimChannel::PositionY, 0, 0).key(
        "", AnimChannel::PositionY, 0.5f, 1).event(0.25f, "halfway"));
    anim->play("bob");
    runFrames(game, 60);  // two rounds
    EXPECT_TRUE(anim->isPlaying());
    // One second covers two rounds of 0.5 s, with the event due at 0.25 and 0.75. The list also
    // shows that a looping clip sends no end message at its wrap.
    EXPECT_EQ(probe->heard, (std::vector<std::string>{"halfway", "halfway"}));
    EXPECT_LT(o->localPosition().y, 0.05f);
    anim->stop();
    // Ten frames are a third of a round, enough to lift the object well past 0.05 if it still
    // played.
    runFrames(game, 10);
    EXPECT_LT(o->localPosition().y, 0.05f);
}

}  // namespace
}  // namespace kh
