// The `keyhole` program: the window, or a headless run of playscripts, the monkey or frames.
#include <cstdio>
#include <cstdlib>
#include <algorithm>
#include <filesystem>
#include <iomanip>
#include <iostream>
#include <string>
#include <vector>

#include "app/engine_setup.h"
#include "app/level_folders.h"
#include "app/options.h"
#include "app/play_checks.h"
#include "app/playscript_file.h"
#include "app/window_run.h"
#include "engine/audio/sound_library.h"
#include "engine/backend/headless/monkey.h"
#include "engine/backend/headless/playscript.h"
#include "engine/core/game.h"
#include "engine/device/text_resources.h"
#include "game/ads/ad_unit_ids.h"
#include "game/ui/hint_texts.h"

namespace kh {
namespace {

#ifndef KH_VERSION
#define KH_VERSION "unknown"
#endif

constexpr int kDone = 0;
constexpr int kFailed = 1;
constexpr int kBadInput = 2;

int validate() {
    SceneLibrary library(EngineSetup::contentPaths());
    std::vector<std::string> faults = library.validateAll();
    // Level playscripts must at least read cleanly.
    int scripts = 0;
    std::error_code ec;
    const auto& levels = library.paths().levelsDir;
    if (std::filesystem::is_directory(levels, ec))
        for (const auto& entry : std::filesystem::recursive_directory_iterator(levels, ec))
            if (entry.is_regular_file() && entry.path().extension() == ".play") {
                ++scripts;
                Playscript::load(entry.path(), faults, gamePlayChecks());
            }
    // Sound definitions and text resources (hint texts) are data too.
    for (auto& f : SoundLibrary::validateFile(library.paths().dataDir / "sounds" / "effects.json")) faults.push_back(f);
    for (auto& f : TextResources(library.paths().dataDir / "text").validateAll()) faults.push_back(f);
    for (auto& f : HintTexts::validate(library.paths().dataDir / "text")) faults.push_back(f);
    for (auto& f : checkLevelFolders(library.paths())) faults.push_back(f);
    // The advert settings, as the game reads them at start (the environment left out).
    std::vector<std::string> adFaults;
    AdUnitIds::load((library.paths().dataDir / "ads.json").string(),
                    [](const std::string&) { return std::optional<std::string>(); }, adFaults);
    for (auto& f : adFaults) faults.push_back(f);
    // A fault found by two checks is told once.
    std::vector<std::string> unique;
    for (auto& f : faults)
        if (std::find(unique.begin(), unique.end(), f) == unique.end()) unique.push_back(f);
    faults = std::move(unique);
    for (const auto& f : faults) std::cerr << f << "\n";
    if (!faults.empty()) {
        std::cerr << "validate: " << faults.size() << " fault(s)\n";
        return kBadInput;
    }
    std::cout << "validate: " << library.sceneNames().size() << " scenes, " << library.templateNames().size()
              << " templates, " << scripts << " playscripts, no faults\n";
    return kDone;
}

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool kTearDownAtExit = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
constexpr bool kTearDownAtExit = true;
#else
constexpr bool kTearDownAtExit = false;
#endif
#else
constexpr bool kTearDownAtExit = false;
#endif

// A finished headless run leaves its memory, fonts and libraries to the operating system: taking
// down the game, the canvas and seventy libraries' exit handlers cost a short playscript a tenth of
// its run. Everything the run writes is out by then (the log is flushed here; the preference
// store writes each change through). Sanitizer builds still tear down, so that leaks and faults
// in destructors are found.
int leaveWithoutTearingDown(int status) {
    std::cout.flush();
    if (kTearDownAtExit) return status;
    std::fflush(nullptr);
    std::_Exit(status);
}

int runHeadless(const Options& options) {
    EngineSetup setup(options, true);
    setup.installAdverts();
    Game& game = setup.game();
    game.log().addSink([](std::string_view line) { std::cout << line << '\n'; });

    std::optional<Playscript> script;
    if (!loadPlayscriptOf(options, script)) return kBadInput;
    const std::string scene = options.startScene();
    if (!game.sceneExists(scene)) {
        std::cerr << EngineSetup::missingScene(scene, setup.scenes().paths(), std::getenv("KH_DATA_DIR")) << "\n";
        return kBadInput;
    }
    if (!game.loadSceneNow(scene)) {
        std::cerr << "keyhole: scene \"" << scene << "\" could not be loaded (see the log)\n";
        return kBadInput;
    }

    int status = kDone;
    if (script) {
        Playscript::Result r = script->run(game);
        if (!r.ok()) {
            std::cerr << r.message << "\n";
            status = r.exitCode;
        }
        // For scripts/measure_playscripts.sh: how much game time the script played (the log on
        // standard output stays the game's own).
        const uint64_t frames = game.clock().frameCount();
        std::cerr << "playscript: " << frames << " frames, " << std::fixed << std::setprecision(2)
                  << static_cast<double>(frames) * Playscript::kFrameTime << " s of game time\n";
    }
    if (status == kDone && options.monkey) {
        Monkey monkey = *Monkey::fromText(*options.monkey);
        Monkey::Summary s = monkey.run(game);
        std::cerr << "monkey " << *options.monkey << ": " << s.events << " events, " << s.sceneChanges
                  << " scene changes" << (s.quitAtEvent > 0 ? ", the game asked to quit at event " + std::to_string(s.quitAtEvent) : std::string())
                  << "\n";
        // Random play finds faults a script never reaches; an error it provokes fails the run.
        if (!game.log().errors().empty()) {
            std::cerr << "monkey " << *options.monkey << ": the game logged an error: " << game.log().errors().front()
                      << "\n";
            status = kFailed;
        }
    }
    if (status == kDone) {
        const float dt = Playscript::kFrameTime;
        if (options.frames) {
            for (int i = 0; i < *options.frames && !game.quitRequested(); ++i) game.frame(dt);
        } else if (!script && !options.monkey) {
            while (!game.quitRequested()) game.frame(dt);
        }
    }
    if (options.screenshot) {
        if (!setup.screenshot) {
            std::cerr << "keyhole: --screenshot needs the render module, which is not wired in yet\n";
            return kBadInput;
        }
        if (!setup.screenshot(*options.screenshot)) {
            std::cerr << "keyhole: could not write " << *options.screenshot << "\n";
            return kBadInput;
        }
    }
    return leaveWithoutTearingDown(status);
}

}  // namespace
}  // namespace kh

int main(int argc, char** argv) {
    using namespace kh;
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    std::optional<Options> options = parseOptions(args, error);
    if (!options) {
        std::cerr << "keyhole: " << error << "\n(keyhole --help lists the options)\n";
        return kBadInput;
    }
    if (options->help) {
        std::cout << usageText();
        return kDone;
    }
    if (options->version) {
        std::cout << "keyhole " << KH_VERSION << "\n";
        return kDone;
    }
    if (options->validate) return validate();
    if (options->runsHeadless()) return runHeadless(*options);
    return runWindow(*options);
}
