#include "app/engine_setup.h"

#include <chrono>
#include <cstdlib>

#include "engine/core/game.h"
#include "engine/device/data_dir.h"
#include "engine/device/language.h"
#include "engine/device/pref_store.h"
#include "engine/device/text_resources.h"
#include "engine/device/url_opener.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/click_sound_player.h"
#include "engine/backend/headless/playscript.h"
#include "engine/input/input.h"
#include "engine/input/screen_mapping.h"
#include "engine/anim/animation_system.h"
#include "engine/physics/physics_system.h"
#include "engine/render/particle_drawing.h"
#include "engine/render/render_system.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/ui_system.h"
#include "game/ads/install_ads.h"
#include "game/shell/exit.h"
#include "game/shell/extra_manager.h"
#include "game/shell/scenes_manager.h"

namespace kh {

ContentPaths EngineSetup::contentPaths() { return ContentPaths{dataDir(), levelsDir()}; }

EngineSetup::EngineSetup(const Options& options, bool headless)
    : EngineSetup(options, headless, contentPaths()) {}

EngineSetup::EngineSetup(const Options& options, bool headless, ContentPaths content)
    : options_(options), content_(std::move(content)), headless_(headless), game_(std::make_unique<Game>()) {
    // Headless runs repeat exactly; a player's window differs from launch to launch unless told.
    const uint64_t clockSeed = uint64_t(std::chrono::steady_clock::now().time_since_epoch().count());
    game_->setRandomSeed(options_.seed ? *options_.seed : headless ? 1 : clockSeed);
    setupInput();
    setupScenes();
    setupPhysics();
    setupRender();
    setupAudio();
    setupDevice();
    setupGameLayer();
}

EngineSetup::~EngineSetup() { game_.reset(); }

void EngineSetup::setupInput() {
    input_ = game_->addSubsystem(std::make_unique<Input>(!options_.touchInput));
    // The default view until the render module's main camera provides the real one.
    game_->provide(std::make_shared<ScreenMapping>(
        ScreenMapping::orthographic({0, 0}, ScreenMapping::kDefaultHalfHeight, input_->screenSize())));
}

void EngineSetup::setupScenes() {
    scenes_ = std::make_shared<SceneLibrary>(content_);
    scenes_->attachTo(*game_);
    game_->provide(scenes_);
}

void EngineSetup::setupPhysics() {
    game_->addSubsystem(std::make_unique<PhysicsSystem>());
    // Tweens and animation are installed up front rather than on first use mid-frame.
    TweenSystem::of(*game_);
    AnimationSystem::of(*game_);
}

void EngineSetup::setupRender() {
    // Headless runs draw only for a screenshot; the window backend gives the system its own
    // canvas and draws every frame. The main camera provides the ScreenMapping once it exists.
    if (headless_) {
        auto* render = game_->addSubsystem(RenderSystem::createOffscreen());
        addParticleDrawing(*render);
        screenshot = [this, render](const std::string& file) { return render->screenshot(*game_, file); };
    }
    game_->addSubsystem(std::make_unique<UISystem>());
}

void EngineSetup::setupAudio() {
    // Headless runs never open a device: the mixer keeps time by the frames instead.
    game_->addSubsystem(std::make_unique<AudioSystem>(content_.dataDir));
    installClickSoundPlayer(*game_);
    // Sounds take a while to make: a player's window makes the menu tune and every effect beside
    // the first frames (app/window_run.cpp starts that once the window is open; the tune plays
    // when ready), so no scene switch waits for one. Playscripts in a window keep making them on
    // first use, so every run of a script is the same run; headless runs never make them at all
    // (no device hears them).
}

void EngineSetup::setupDevice() {
    // The preference store: the given file; else, in headless runs, a fresh store in memory so
    // scripts start from nothing and never touch the player's file; else the player's file.
    std::shared_ptr<PrefStore> prefs;
    if (options_.prefsFile)
        prefs = std::make_shared<PrefStore>(PrefStore::open(*options_.prefsFile));
    else if (headless_)
        prefs = std::make_shared<PrefStore>(PrefStore::inMemory());
    else
        prefs = std::make_shared<PrefStore>(PrefStore::openDefault());
    // A window run writes the file beside the frames: a level switch must not wait for the disk.
    if (!headless_) prefs->writeInBackground();
    game_->provide(prefs);
    if (options_.language) setLanguageOverride(*options_.language);
    game_->provide(std::make_shared<TextResources>(content_.dataDir / "text"));
    game_->provide(std::make_shared<UrlOpener>());
}

void EngineSetup::setupGameLayer() {
    ExtraManager::isDesktop = input_->isDesktopMode();
    // Playscripts change scenes the way the game does.
    Playscript::setSceneSwitch([](Game&, const std::string& name) { ScenesManager::Instance()->changeScene(name); });
}

void EngineSetup::installAdverts() {
    // The house network by default; headless runs take none unless told otherwise, since house
    // adverts arrive on their own thread at wall-clock times and a playscript must run the same
    // every time.
    installAds(*game_, options_.adsGiven || !headless_ ? options_.ads : std::string("none"));
}

std::string EngineSetup::missingScene(const std::string& scene, const ContentPaths& paths,
                                      const char* dataDirVariable) {
    const bool fromVariable = dataDirVariable && dataDirVariable[0] != '\0';
    if (paths.dataDir.empty()) {
        const std::filesystem::path exe = executableDir();
        return "keyhole: no data folder: looked in " + (exe.parent_path() / "share" / "keyhole" / "data").string() +
               " and " + (exe / "share" / "keyhole" / "data").string() +
               "; set KH_DATA_DIR to the folder that holds scenes/ and templates/";
    }
    std::string text = "keyhole: no scene named \"" + scene + "\" in " + paths.dataDir.string() +
                       (fromVariable ? " (from KH_DATA_DIR)" : "");
    if (!paths.levelsDir.empty()) text += " or " + paths.levelsDir.string();
    text += fromVariable ? "; check KH_DATA_DIR" : "; KH_DATA_DIR points the program to another data folder";
    return text;
}

}  // namespace kh
