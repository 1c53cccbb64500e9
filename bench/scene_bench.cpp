// Loading scene text of 500 objects, and a bare frame over 1,000 objects with components.
#include <benchmark/benchmark.h>

#include "engine/core/core.h"
#include "engine/scene/scene_library.h"

namespace kh {

class BenchTicker : public Component {
public:
    float speed = 1;
    int ticks = 0;
    static void describe(TypeBuilder<BenchTicker>& t) { t.field("speed", &BenchTicker::speed); }

protected:
    void onUpdate() override { ++ticks; }
};
KH_COMPONENT(BenchTicker)

static std::string sceneOf(int objects) {
    std::string text = "object \"Items\" {\n";
    for (int i = 0; i < objects; ++i)
        text += "  object \"item" + std::to_string(i) + "\" { position " + std::to_string(i % 7) + " " +
                std::to_string(i % 5) + " 0; scale 1.5; BenchTicker { speed 2.5 } }\n";
    return text + "}\n";
}

static void BM_LoadScene500(benchmark::State& state) {
    std::string text = sceneOf(500);
    SceneLibrary lib(ContentPaths{std::string(KH_SOURCE_DIR) + "/data", std::string(KH_SOURCE_DIR) + "/game/levels"});
    for (auto _ : state) {
        Game game;
        auto errors = lib.loadText(game, text, "bench.scene");
        if (!errors.empty()) state.SkipWithError(errors[0].c_str());
        benchmark::DoNotOptimize(game.roots().size());
    }
}
BENCHMARK(BM_LoadScene500)->Unit(benchmark::kMillisecond);

static void BM_FrameOf1000Objects(benchmark::State& state) {
    Game game;
    for (int i = 0; i < 1000; ++i) game.createObject("o" + std::to_string(i))->add<BenchTicker>();
    game.frame(1.0f / 60);
    for (auto _ : state) game.frame(1.0f / 60);
}
BENCHMARK(BM_FrameOf1000Objects)->Unit(benchmark::kMicrosecond);

}  // namespace kh
