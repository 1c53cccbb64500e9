// A whole game frame of a scene with 1,000 objects, 300 of them tweening.
#include <benchmark/benchmark.h>

#include "engine/anim/animation_system.h"
#include "engine/core/game.h"
#include "engine/tween/tween_position.h"
#include "engine/tween/tweens.h"

namespace {

// Indices divisible by 10 get no parent, so 100 objects stay outside root and 900 sit below it.
void BM_FrameWith300Tweens(benchmark::State& state) {
    kh::Game game;
    kh::TweenSystem::of(game);
    kh::AnimationSystem::of(game);
    std::vector<kh::SceneObject*> objects;
    auto* root = game.createObject("Items");
    for (int i = 0; i < 1000; ++i) objects.push_back(game.createObject("item" + std::to_string(i), i % 10 ? root : nullptr));
    // 250 property tweens long enough never to end, and 50 tweeners going back and forth.
    for (int i = 0; i < 250; ++i) {
        // Takes items 0, 3, ... 747, while the tweeners below take 1, 4, ... 148, so no object is
        // driven by both kinds.
        auto& o = *objects[size_t(i) * 3];
        switch (i % 3) {
            case 0: kh::tweenPosition(o, {float(i % 7), 3, 0}, 1e6f).setEasing(kh::Easing::EaseInOut); break;
            case 1: kh::tweenRotation(o, {0, 0, 300}, 1e6f); break;
            default: kh::tweenScale(o, {2, 2, 1}, 1e6f); break;
        }
    }
    for (int i = 0; i < 50; ++i) {
        auto* t = kh::TweenPosition::Begin(*objects[size_t(i) * 3 + 1], 0.7f, {1, 1, 0});
        t->style = kh::TweenStyle::PingPong;
    }
    // One untimed frame runs first, so work done only on the first frame after setup stays out of
    // the measurement.
    game.frame(1.0f / 60);
    for (auto _ : state) game.frame(1.0f / 60);
    // The 50 tweeners are added by hand to the count the system reports.
    state.counters["tweens"] = double(kh::TweenSystem::of(game).runningCount() + 50);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FrameWith300Tweens)->Unit(benchmark::kMicrosecond);

}  // namespace
