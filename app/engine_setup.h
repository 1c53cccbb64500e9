#pragma once
// Builds a ready game for a run of the program: the Game, its subsystems and services, one
// function per engine module. New modules are wired here and nowhere else.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "app/options.h"
#include "engine/scene/scene_library.h"

namespace kh {

class Game;
class Input;

class EngineSetup {
public:
    /// Makes the game and wires every module that exists. `headless`: no window will show it.
    EngineSetup(const Options& options, bool headless);
    /// The same, reading scenes and templates from `content` (tests use their own data).
    EngineSetup(const Options& options, bool headless, ContentPaths content);
    ~EngineSetup();
    EngineSetup(const EngineSetup&) = delete;
    EngineSetup& operator=(const EngineSetup&) = delete;

    Game& game() { return *game_; }
    SceneLibrary& scenes() { return *scenes_; }
    Input& input() { return *input_; }

    /// Starts the advert networks of --ads (the program does; tests install their own).
    void installAdverts();

    /// Writes a PNG of the screen; the render module sets it (empty until then).
    std::function<bool(const std::string& file)> screenshot;

    /// Where scenes and templates are read: $KH_DATA_DIR (or the installed / source data folder)
    /// and the source tree's game/levels.
    static ContentPaths contentPaths();
    /// Why the scene `scene` is not there, for the player: the folders searched and how
    /// KH_DATA_DIR points the program elsewhere (one line, "keyhole: " first).
    static std::string missingScene(const std::string& scene, const ContentPaths& paths, const char* dataDirVariable);

private:
    void setupInput();
    void setupScenes();
    void setupPhysics();
    void setupRender();
    void setupAudio();
    void setupDevice();
    void setupGameLayer();

    const Options& options_;
    ContentPaths content_;
    bool headless_;
    std::shared_ptr<SceneLibrary> scenes_;  // outlives the game, which calls into it
    std::unique_ptr<Game> game_;
    Input* input_ = nullptr;
};

}  // namespace kh
