#pragma once
// Runs playscript commands on a game, one at a time, through its Input subsystem and
// Game::frame at the fixed frame time. Used by Playscript::run and by the monkey.
#include <functional>
#include <map>
#include <string>

#include "engine/backend/headless/playscript.h"
#include "engine/core/math.h"

namespace kh {

class Game;
class Input;

class PlayscriptRunner {
public:
    using CheckLookup = std::function<const Playscript::Check*(const std::string& name)>;

    PlayscriptRunner(Game& game, std::string fileName, CheckLookup checks);

    /// Runs one well-formed command (see Playscript::parse); a failure names file and line.
    Playscript::Result runCommand(const PlayCommand& cmd);

    static void setSceneSwitch(Playscript::SceneSwitch sceneSwitch);
    static void setFrameHook(Playscript::FrameHook hook);
    /// Keep running frames after the game asked to quit (the monkey plays on regardless).
    void setRunAfterQuit(bool on) { runAfterQuit_ = on; }

private:
    /// Empty when it went well, else what went wrong; `code` is set to 2 for a setup fault.
    std::string execute(const PlayCommand& cmd, int& code);
    std::string expect(const PlayCommand& cmd, int& code);
    std::string expectField(const PlayCommand& cmd);
    std::string call(const PlayCommand& cmd);
    std::string runFrames(int count);
    std::string press(int finger, Vec2 at);
    std::string moveTo(int finger, Vec2 to, int frames);
    std::string release(int finger);
    std::string pressKeys(const std::string& chord, int holdFrames);
    std::string checkFinger(int finger) const;
    std::string newError();

    Game& game_;
    Input* input_;
    std::string fileName_;
    CheckLookup checks_;
    std::map<int, Vec2> pressed_;  // finger -> where it is
    Vec2 pointer_;                 // the mouse, in desktop mode
    bool runAfterQuit_ = false;
    size_t errorsSeen_ = 0;
};

/// Frames that `seconds` of real time take at the fixed frame time (at least `minimum`).
int framesFor(float seconds, int minimum = 0);

}  // namespace kh
