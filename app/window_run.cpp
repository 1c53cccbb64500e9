#include "app/window_run.h"

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <optional>
#include <vector>

#include "app/engine_setup.h"
#include "app/log_file.h"
#include "app/playscript_file.h"
#include "app/timing_probe.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/sound_library.h"
#include "engine/backend/headless/playscript.h"
#include "engine/backend/sdl/window_runner.h"
#include "engine/render/render_system.h"
#include "engine/core/game.h"
#include "engine/device/pref_store.h"
#include "game/shell/scenes_manager.h"

namespace kh {

namespace {
// The window build logs every line to keyhole.log beside the preference file, and warnings and
// errors to standard error too (the informational lines would drown them there).
std::shared_ptr<LogFile> openLogFile() {
    auto prefsFile = PrefStore::defaultFile();
    if (!prefsFile) return nullptr;
    auto file = std::make_shared<LogFile>(prefsFile->parent_path() / "keyhole.log");
    return file->isOpen() ? file : nullptr;
}
}  // namespace

int runWindow(const Options& options) {
    std::optional<Playscript> script;
    if (!loadPlayscriptOf(options, script)) return 2;
    EngineSetup setup(options, false);
    setup.installAdverts();
    Game& game = setup.game();
    auto logFile = openLogFile();
    game.log().addSink(Log::SeveritySink([logFile](std::string_view line, Severity severity) {
        if (severity != Severity::Info) std::cerr << line << '\n';
        if (logFile) logFile->write(line);
    }));
    const std::string scene = options.startScene();
    if (!game.sceneExists(scene)) {
        std::cerr << EngineSetup::missingScene(scene, setup.scenes().paths(), std::getenv("KH_DATA_DIR")) << "\n";
        return 2;
    }
    if (!game.loadSceneNow(scene)) {
        std::cerr << "keyhole: scene \"" << scene << "\" could not be loaded (see the log)\n";
        return 2;
    }
    WindowOptions window;
    window.touchMode = options.touchInput;
    TimingProbe* probe = TimingProbe::install(game);
    if (probe) window.afterPresent = [probe](Game& g) { probe->presented(g); };
    if (script) {
        // The script plays at its fixed frame time; the window shows every frame of it.
        auto show = openWindowForPlayback(game, window);
        if (!show) return 2;
        if (probe) {
            Playscript::setSceneSwitch([probe](Game&, const std::string& name) {
                probe->sceneRequested();
                ScenesManager::Instance()->changeScene(name);
            });
        }
        Playscript::setFrameHook(show);
        Playscript::Result r = script->run(game);
        Playscript::setFrameHook({});
        if (probe) probe->tellRefreshInterval();
        if (!r.ok()) std::cerr << r.message << "\n";
        if (options.screenshot && !game.subsystem<RenderSystem>()->screenshot(game, *options.screenshot)) return 2;
        return r.exitCode;
    }
    if (options.screenshot) window.screenshotPath = *options.screenshot;
    // Made on their own threads, the sounds still compete with opening the window on a busy
    // machine: they start once the window is open, still before the first frame asks for the tune.
    window.windowOpened = [](Game& g) {
        if (auto* audio = g.subsystem<AudioSystem>()) audio->library().prepareAllInBackground();
    };
    if (options.frames) window.maxFrames = std::max(1, *options.frames);
    const int status = runWindow(game, window);
    // The player has quit. Once the last preference write is on disk (every log line is
    // flushed already, the sound device is closed), the program ends now instead of tearing
    // down every object and waiting on its workers (the menu tune still being made, the advert
    // threads) and on the drivers.
    if (auto prefs = game.service<PrefStore>()) prefs->flush();
    if (probe) {
        probe->tellRefreshInterval();
        TimingProbe::runEnded();
    }
    std::cout.flush();
    std::cerr.flush();
    std::quick_exit(status);
}

}  // namespace kh
