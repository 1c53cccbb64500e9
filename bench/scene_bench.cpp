// Loading scene text of 500 objects, a bare frame over 1,000 objects with components, and every
// scene of the game switched to as the game does it.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <thread>

#include "app/engine_setup.h"
#include "app/options.h"
#include "engine/audio/audio_system.h"
#include "engine/core/core.h"
#include "engine/core/game.h"
#include "engine/scene/scene_library.h"
#include "engine/scene/scene_text.h"
#include "game/shell/scenes_manager.h"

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

// ---- scene switches

// Reading one scene file's text into statements, the part of a first visit that later visits
// skip (the library keeps what it parsed).
static void BM_ParseSceneFile(benchmark::State& state, const std::string& file) {
    std::ifstream in(std::string(KH_SOURCE_DIR) + "/" + file, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    for (auto _ : state) {
        auto parsed = parseSceneText(text, file);
        if (!parsed.ok()) state.SkipWithError(parsed.error.c_str());
        benchmark::DoNotOptimize(parsed.statements.data());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
}
BENCHMARK_CAPTURE(BM_ParseSceneFile, MainMenu, std::string("data/scenes/MainMenu.scene"))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ParseSceneFile, LevelFurniture, std::string("data/templates/LevelFurniture.scene"))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ParseSceneFile, Level041, std::string("game/levels/Level041/Level041.scene"))
    ->Unit(benchmark::kMicrosecond);

static ContentPaths sourceContent() {
    return ContentPaths{std::string(KH_SOURCE_DIR) + "/data", std::string(KH_SOURCE_DIR) + "/game/levels"};
}

// A headless game as `keyhole --play` makes it, in its first scene. With `soundDevice`, sounds
// play on SDL's dummy device as in a player's window, after the window's start-up has made them.
struct HeadlessRun {
    Options options;
    std::unique_ptr<EngineSetup> setup;

    HeadlessRun(const std::string& firstScene, bool soundDevice) {
        options.language = "en";
        setup = std::make_unique<EngineSetup>(options, true, sourceContent());
        setup->installAdverts();
        if (soundDevice) startSoundAsTheWindowDoes();
        setup->game().loadSceneNow(firstScene);
        setup->game().frame(kFrame);
    }
    Game& game() { return setup->game(); }

    /// A switch as the game makes one: the request, the frame that carries it out and the new
    /// scene's first frame (in a window, the one presented next).
    void switchTo(const std::string& scene) {
        ScenesManager::Instance()->changeScene(scene);
        game().frame(kFrame);
        game().frame(kFrame);
    }
    static constexpr float kFrame = 1.0f / 60;

    void startSoundAsTheWindowDoes() {
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        auto* audio = game().subsystem<AudioSystem>();
        SoundLibrary& library = audio->library();
        library.prepareAllInBackground();
        while (library.preparing(SoundLibrary::kMenuTune)) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        for (const std::string& name : library.names()) library.clip(name);  // waits for the worker's
        audio->openDevice();
    }
};

// The switch from the main menu to `scene` (from Level001 when it is the main menu itself): the
// first time in a run, when its files are read and everything it shows is made, or a later time.
static void BM_SceneSwitch(benchmark::State& state, const std::string& scene, bool firstVisit, bool soundDevice) {
    const std::string from = scene == Options::kMainMenu ? "Level001" : Options::kMainMenu;
    for (auto _ : state) {
        state.PauseTiming();
        auto run = std::make_unique<HeadlessRun>(from, soundDevice);
        if (!firstVisit) {
            run->switchTo(scene);
            run->switchTo(from);
        }
        state.ResumeTiming();
        run->switchTo(scene);
        state.PauseTiming();
        if (run->game().activeSceneName() != scene) state.SkipWithError(("did not reach " + scene).c_str());
        run.reset();
        state.ResumeTiming();
    }
}

// The first scene of a run: the main menu loaded into a fresh game, and its first frame.
static void BM_FirstMainMenu(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        Options options;
        options.language = "en";
        auto setup = std::make_unique<EngineSetup>(options, true, sourceContent());
        setup->installAdverts();
        state.ResumeTiming();
        setup->game().loadSceneNow(Options::kMainMenu);
        setup->game().frame(HeadlessRun::kFrame);
        state.PauseTiming();
        setup.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FirstMainMenu)->Unit(benchmark::kMillisecond)->Iterations(10);

// One benchmark per scene and kind of visit: "BM_SceneSwitch/first/Level001" (the first visit
// of a run), ".../again/..." (a later one), ".../sound/..." (a first visit with a sound device).
[[maybe_unused]] static const bool kSceneSwitchesRegistered = [] {
    struct Kind {
        const char* name;
        bool first, sound;
    };
    for (const std::string& scene : SceneLibrary(sourceContent()).sceneNames())
        for (const Kind kind : {Kind{"first", true, false}, Kind{"again", false, false}, Kind{"sound", true, true}})
            benchmark::RegisterBenchmark(("BM_SceneSwitch/" + std::string(kind.name) + "/" + scene).c_str(),
                                         [scene, kind](benchmark::State& state) {
                                             BM_SceneSwitch(state, scene, kind.first, kind.sound);
                                         })
                ->Unit(benchmark::kMillisecond)
                ->Iterations(5);
    return true;
}();

}  // namespace kh
