#pragma once
// Playscripts: text files of input and checks, one command a line, '#' starts a comment (at the
// start of a line or after a space, outside quotes). The runner drives the real input path of a
// game frame by frame at a fixed frame time, so every run of a script is the same run.
//
//   scene NAME                    change scene through the game's scene switch (runs one frame)
//   wait SECONDS | frames N       run frames
//   tap TARGET                    press, one frame, release, one frame
//   down TARGET [FINGER]          press (one frame)        move TARGET [FINGER]  move there over 0.3 s
//   up [FINGER]                   release where it is      drag FROM TO [SECONDS] (0.3 s unless given)
//   swipe TARGET DX DY            press, move by DX, DY pixels (y up) over 0.1 s, release
//   key KEY                       press, one frame, release, one frame ("ctrl+t": a chord)
//   hold KEY SECONDS              hold a key down for a while
//   tilt X Y Z                    set the accelerometer (g); runs frames until a physics step saw it
//   call TARGET METHOD [ARG...]   by-name call on the target's enabled components that have it
//   expect log|nolog TEXT         some / no log line since the start contains TEXT
//   expect scene NAME | expect active TARGET | expect inactive TARGET
//   expect pref KEY VALUE | pref KEY VALUE
//   expect text TARGET TEXT       a component of TARGET with a "text" field shows TEXT
//   expect field TARGET FIELD VALUE  a component of TARGET (TARGET@Class: that class) has FIELD
//                                 = VALUE as a scene file writes it (numbers compare as numbers)
//   expect NAME ARG               a named check of the table the script was parsed with (the
//                                 program's has "expect door open|closed")
// Finger 0 is the left mouse button in desktop mode; other fingers need touch mode.
// Exit codes of a run: 0 done, 1 an expectation failed (or the game could not do a step),
// 2 a bad script or a game that cannot run scripts.
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kh {

class Game;

struct PlayCommand {
    int line = 0;
    std::vector<std::string> words;  // the verb and its arguments, quotes removed
    std::string tail;                // the text after the verb's fixed words (expect log TEXT, ...)
};

class Playscript {
public:
    /// A named check for `expect NAME ARG`: an error text, or nothing when it holds.
    using Check = std::function<std::optional<std::string>(Game&, const std::string& arg)>;
    /// The named checks a script may use, by name; the script keeps its own copy.
    using Checks = std::map<std::string, Check>;
    /// The game's own scene switch.
    using SceneSwitch = std::function<void(Game&, const std::string& scene)>;
    /// Runs after every frame a script plays (a window shows the frame; empty: nothing).
    using FrameHook = std::function<void(Game&)>;

    static constexpr float kFrameTime = 1.0f / 60;
    static constexpr float kDragSeconds = 0.3f;
    static constexpr float kMoveSeconds = 0.3f;
    static constexpr int kSwipeFrames = 6;

    struct Result {
        int exitCode = 0;     // 0 done, 1 failed, 2 bad script or setup
        std::string message;  // "file:line: ..." when not done
        bool ok() const { return exitCode == 0; }
    };

    /// Parses a script; on any fault returns nothing and appends every fault as "file:line: ...".
    static std::optional<Playscript> parse(std::string_view text, const std::string& fileName,
                                           std::vector<std::string>& errors, const Checks& checks = {});
    /// Reads and parses a file (a missing file is one fault).
    static std::optional<Playscript> load(const std::filesystem::path& file, std::vector<std::string>& errors,
                                          const Checks& checks = {});
    /// Replaces the scene switch `scene NAME` uses (default: Game::loadScene).
    static void setSceneSwitch(SceneSwitch sceneSwitch);
    /// Sets what runs after every frame of a script (`--play FILE --window` shows it).
    static void setFrameHook(FrameHook hook);

    /// Runs every command on `game` (which needs an Input subsystem), stopping at the first failure.
    Result run(Game& game) const;

    const std::vector<PlayCommand>& commands() const { return commands_; }
    const std::string& fileName() const { return fileName_; }

private:
    std::string fileName_;
    std::vector<PlayCommand> commands_;
    Checks checks_;
};

}  // namespace kh
