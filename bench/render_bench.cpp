// Drawing cost of a busy frame on the headless canvas (720 x 1200, the reference screen).
#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/render/canvas.h"

#include <fstream>
#include <sstream>

#include "engine/core/core.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_library.h"

namespace kh {
namespace {

// A canvas of the reference screen, or none (and the benchmark marked skipped).
std::unique_ptr<Canvas> screenCanvas(benchmark::State& state) {
    auto canvas = Canvas::createOffscreen(720, 1200);
    if (!canvas) state.SkipWithError("no offscreen canvas");
    return canvas;
}

// 1,000 emoji sprites of a few kinds at many sizes and angles, plus 200 outlined shapes.
void BM_CanvasFrameEmojiAndShapes(benchmark::State& state) {
    auto canvas = screenCanvas(state);
    if (!canvas) return;
    const char* emoji[] = {"🐂", "🤠", "🔑", "🚪", "🪣", "🧨", "❤️"};
    const bool rotated = state.range(0) != 0;
    ShapeStyle shapes[4];
    for (int k = 0; k < 4; ++k) {
        shapes[k].kind = static_cast<ShapeKind>(k);
        shapes[k].fill = Color::hex(0x8d6e63);
        shapes[k].outline = shapes[k].fill.darker();
        shapes[k].outlineWidthPx = 3;
        shapes[k].points = {{0, -0.5f}, {0.5f, 0}, {0.2f, 0}, {0.2f, 0.5f}, {-0.2f, 0.5f}, {-0.2f, 0}, {-0.5f, 0}};
    }
    for (auto _ : state) {
        canvas->clear(Color::hex(0x9fd3f0));
        for (int i = 0; i < 200; ++i) {
            const Vec2 at{static_cast<float>((i * 97) % 720), static_cast<float>((i * 61) % 1200)};
            canvas->drawShape(shapes[i % 4], at, {40.0f + static_cast<float>(i % 5) * 30, 60}, rotated ? i * 7.0f : 0);
        }
        for (int i = 0; i < 1000; ++i) {
            const Vec2 at{static_cast<float>((i * 37) % 720), static_cast<float>((i * 53) % 1200)};
            const float size = 40.0f + static_cast<float>(i % 6) * 30;   // 40..190 px
            canvas->drawEmoji(emoji[i % 7], at, size, rotated ? static_cast<float>(i % 360) : 0, Color::white(),
                              i % 3 == 0, false);
        }
        benchmark::DoNotOptimize(canvas->readPixel(0, 0));   // waits for the frame to be drawn
    }
    state.SetItemsProcessed(state.iterations() * 1200);
}
BENCHMARK(BM_CanvasFrameEmojiAndShapes)->ArgName("rotated")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Labels that change every frame (a counter): the text cache renders each new string once.
void BM_CanvasChangingText(benchmark::State& state) {
    auto canvas = screenCanvas(state);
    if (!canvas) return;
    TextStyle style;
    style.sizePx = 36;
    int n = 0;
    for (auto _ : state) {
        canvas->drawText("Счёт " + std::to_string(n++), {360, 600}, style);
    }
    benchmark::DoNotOptimize(canvas->readPixel(0, 0));
}
BENCHMARK(BM_CanvasChangingText)->Unit(benchmark::kMicrosecond);

// A menu title: large bold glyphs with a wide outline, the slowest text a scene asks for.
void BM_CanvasOutlinedTitle(benchmark::State& state) {
    auto canvas = screenCanvas(state);
    if (!canvas) return;
    TextStyle style;
    style.sizePx = 100;
    style.bold = true;
    style.outline = Color::black();
    style.outlineWidthPx = 8;
    int n = 0;
    for (auto _ : state) benchmark::DoNotOptimize(canvas->measureText("KEYHOLE " + std::to_string(n++ % 1000), style));
}
BENCHMARK(BM_CanvasOutlinedTitle)->Unit(benchmark::kMillisecond);

// A whole frame of a level-like scene through its two cameras: gathering, ordering, drawing.
void BM_SceneFrameDemoLevel(benchmark::State& state) {
    Game game;
    auto* render = game.addSubsystem(RenderSystem::createOffscreen());
    const std::string dir = std::string(KH_SOURCE_DIR) + "/tests/render/data";
    std::ifstream in(dir + "/scenes/RenderDemo.scene");
    std::stringstream text;
    text << in.rdbuf();
    SceneLibrary library({dir, dir + "/levels"});
    if (!render->canvas() || !library.loadText(game, text.str(), "RenderDemo.scene").empty()) {
        state.SkipWithError("no canvas or the demo scene did not load");
        return;
    }
    for (auto _ : state) {
        render->renderNow(game);
        benchmark::DoNotOptimize(render->canvas()->readPixel(0, 0));
    }
    state.counters["drawables"] = static_cast<double>(render->drawnCount());
}
BENCHMARK(BM_SceneFrameDemoLevel)->Unit(benchmark::kMillisecond);

// 1,000 emoji sprites on scene objects at mixed sorting orders and depths.
void BM_SceneFrameThousandSprites(benchmark::State& state) {
    Game game;
    auto* render = game.addSubsystem(RenderSystem::createOffscreen());
    if (!render->canvas()) {
        state.SkipWithError("no offscreen canvas");
        return;
    }
    game.createObject("Main Camera")->add<Camera>()->isMain = true;
    const char* emoji[] = {"emoji:🐂", "emoji:🤠", "emoji:🔑", "emoji:🚪", "emoji:🪣"};
    for (int i = 0; i < 1000; ++i) {
        SceneObject* o = game.createObject("thing");
        o->setLocalPosition({static_cast<float>((i * 37) % 66) / 10 - 3.3f, static_cast<float>((i * 53) % 110) / 10 - 5.5f,
                             static_cast<float>(i % 7)});
        auto* s = o->add<Sprite>();
        s->setPicture(emoji[i % 5]);
        s->size = {0.5f + static_cast<float>(i % 4) * 0.3f, 1};
        s->sortingOrder = i % 3;
    }
    for (auto _ : state) {
        render->renderNow(game);
        benchmark::DoNotOptimize(render->canvas()->readPixel(0, 0));
    }
}
BENCHMARK(BM_SceneFrameThousandSprites)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kh
