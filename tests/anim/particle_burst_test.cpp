/*
 * Exercises ParticleBurst by emitting particles, stepping the game at 1/60 s and reading the live
 * particle list: their motion, fading and death, continuous fire, the effect of a stopped clock
 * and of the random seed, and how presets fill values left unset. A burst fills the list at once;
 * frames then move and age the particles until it is empty.
 */
#include <gtest/gtest.h>

#include "engine/anim/particles/particle_burst.h"
#include "tests/anim/anim_test_support.h"

namespace kh {
namespace {

TEST(ParticleBurst, ABurstFliesOutFallsFadesAndDies) {
    Game game;
    auto* o = game.createObject("tap");
    o->setPosition({1, 2, 0});
    auto* p = o->add<ParticleBurst>();
    p->preset = "sparks";
    // The point is in world space: the particles start there and not at the object's (1, 2, 0).
    p->emitAt({-1, 0, 0});
    ASSERT_EQ(p->particles().size(), 24u);
    EXPECT_EQ(p->particles().front().position, Vec3(-1, 0, 0));
    EXPECT_EQ(p->particles().front().picture, "ellipse");
    float startAlpha = p->particles().front().color.a;
    // Averages the vertical speed, as single particles fly in different directions. It divides by
    // the count, so the list must not be empty.
    auto meanFall = [&] {
        float vy = 0;
        for (auto& q : p->particles()) vy += q.velocity.y;
        return vy / float(p->particles().size());
    };
    float fallBefore = meanFall();
    runFrames(game, 12);
    ASSERT_FALSE(p->particles().empty());
    float spread = 0;
    for (auto& q : p->particles()) spread = std::max(spread, (q.position - Vec3(-1, 0, 0)).length());
    EXPECT_GT(spread, 0.5f);
    EXPECT_LT(p->particles().front().color.a, startAlpha);
    EXPECT_LT(meanFall(), fallBefore - 0.5f);  // gravity pulls them down
    // 72 frames, 1.2 s in all, outlast every spark.
    runFrames(game, 60);
    EXPECT_TRUE(p->particles().empty());
    EXPECT_FALSE(p->isPlaying());
}

TEST(ParticleBurst, FireKeepsBurningUntilStoppedAndHonoursItsMaximumSize) {
    Game game;
    auto* o = game.createObject("flame");
    auto* p = o->add<ParticleBurst>();
    p->preset = "fire";
    p->maxSize = 0.3f;
    p->play();
    runFrames(game, 120);
    EXPECT_TRUE(p->isEmitting());
    EXPECT_GT(p->particles().size(), 10u);
    for (auto& q : p->particles()) EXPECT_LE(q.size, 0.3f);
    p->stop();
    runFrames(game, 120);
    EXPECT_FALSE(p->isPlaying());
}

TEST(ParticleBurst, APausedGameFreezesThemAndASeededGameRepeatsThem) {
    auto run = [](uint64_t seed) {
        Game game;
        game.setRandomSeed(seed);
        auto* p = game.createObject("fx")->add<ParticleBurst>();
        p->preset = "confetti";
        p->emit();
        runFrames(game, 20);
        // Returned as a copy, since the game and its particles end with the lambda.
        return p->particles();
    };
    auto a = run(7), b = run(7), c = run(8);
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i) EXPECT_EQ(a[i].position, b[i].position);
    EXPECT_NE(a.front().position, c.front().position);

    Game game;
    auto* p = game.createObject("fx")->add<ParticleBurst>();
    // Emitted before the clock stops, so there are particles whose age can be seen to stay 0.
    p->emit();
    game.clock().setTimeScale(0);
    runFrames(game, 60);
    ASSERT_FALSE(p->particles().empty());
    EXPECT_EQ(p->particles().front().age, 0);
}

TEST(ParticleBurst, UnsetValuesComeFromThePresetAndAnUnknownPresetIsLogged) {
    Game game;
    auto* o = game.createObject("fx");
    auto* p = o->add<ParticleBurst>();
    p->preset = "smoke";
    p->count = 3;
    ParticleLook smoke;
    ASSERT_TRUE(ParticleLook::preset("smoke", smoke));
    EXPECT_EQ(p->look().count, 3);
    EXPECT_EQ(p->look().gravity, smoke.gravity);
    EXPECT_EQ(p->look().picture, "ellipse");
    EXPECT_FALSE(ParticleLook::preset("glitter", smoke));

    auto* q = game.createObject("odd");
    // Inactive while the preset is set, so the check runs on activation with the wrong name in
    // place.
    q->setActive(false);
    auto* bad = q->add<ParticleBurst>();
    bad->preset = "glitter";
    q->setActive(true);  // created now
    EXPECT_TRUE(game.log().contains("ParticleBurst: unknown preset \"glitter\" on \"odd\", using \"spark\""));
    bad->emit();
    // The fallback "spark" is not the "sparks" preset of the first test, whose picture is an
    // ellipse.
    EXPECT_EQ(bad->particles().front().picture, "emoji:✨");
}

}  // namespace
}  // namespace kh
