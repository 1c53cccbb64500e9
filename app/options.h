#pragma once
// The command line of the `keyhole` program.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kh {

struct Options {
    std::string scene;                       // start scene; empty: the main menu
    std::optional<std::string> playFile;     // --play
    bool window = false;                     // --window
    bool headless = false;                   // --headless
    std::optional<int> frames;               // --frames N
    std::optional<std::string> prefsFile;    // --prefs
    std::optional<std::string> language;     // --lang
    std::string ads = "house";               // --ads house|none|scripted
    bool adsGiven = false;                   // --ads was on the command line
    std::optional<std::string> monkey;       // --monkey SEED[:EVENTS]
    std::optional<std::string> screenshot;   // --screenshot FILE
    bool validate = false;                   // --validate
    bool touchInput = false;                 // --input touch
    bool help = false;                       // --help
    bool version = false;                    // --version
    std::optional<uint64_t> seed;            // --seed N

    static constexpr const char* kMainMenu = "MainMenu";
    /// The scene the run starts in.
    std::string startScene() const { return scene.empty() ? kMainMenu : scene; }
    /// No window: --headless, or --play / --monkey without --window.
    bool runsHeadless() const { return !window && (headless || playFile || monkey); }
};

/// Reads the arguments (without the program name); on a fault returns nothing and sets `error`.
std::optional<Options> parseOptions(const std::vector<std::string>& args, std::string& error);

/// The --help text.
std::string usageText();

}  // namespace kh
