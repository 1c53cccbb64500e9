/*
 * Turns the command line into Options in one pass from left to right, then checks the rules that
 * span several options. The first fault ends the parse with a message in error and no result, so a
 * bad argument after --help is reported in place of the help. When an option that takes a value is
 * repeated, the last one counts.
 */
#include "app/options.h"

#include <charconv>

#include "engine/backend/headless/monkey.h"

namespace kh {

// Written by hand: a change to the options parseOptions accepts, or to the exit statuses in
// main.cpp, needs the same change here.
std::string usageText() {
    return "usage: keyhole [options]\n"
           "  (no options)                 open the window on the main menu\n"
           "  --scene NAME                 start in that scene\n"
           "  --play FILE                  run a playscript (headless unless --window)\n"
           "  --window                     show the window for --play / --monkey\n"
           "  --window --frames N          open the window for N frames, then end (start-up timings)\n"
           "  --headless [--frames N]      run without a window (N frames, else until the game quits)\n"
           "  --prefs FILE                 use this preference file\n"
           "  --lang CODE                  system language override: en, ru, uk, be, fr, tr, de, ... (or a\n"
           "                               locale such as ru_RU; any case)\n"
           "  --ads house|none|scripted    advert network mode (default: house in the window, none headless)\n"
           "  --monkey SEED[:EVENTS]       random taps, drags, swipes, keys and tilts (500 unless given)\n"
           "  --screenshot FILE            write a PNG of the screen at the end of the run\n"
           "  --input touch|mouse          read fingers or the mouse (default mouse)\n"
           "  --seed N                     random seed (headless runs use 1; the window takes the clock)\n"
           "  --validate                   load every scene and resource, report every fault\n"
           "  --version                    the version of the game\n"
           "  --help                       this text\n"
           "exit status: 0 done, 1 a playscript expectation failed, 2 bad arguments or bad data\n";
}

std::optional<Options> parseOptions(const std::vector<std::string>& args, std::string& error) {
    Options o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the argument after the option and moves i onto it, so the loop's own step passes
        // both. A missing or empty argument, or one that starts with "--", is refused: "--scene
        // --play x" reports that --scene needs a name instead of starting a scene called "--play".
        // The reference a still names the option after i has moved.
        auto value = [&](const char* what) -> std::optional<std::string> {
            if (i + 1 >= args.size() || args[i + 1].empty() || args[i + 1].rfind("--", 0) == 0) {
                error = a + " needs " + what;
                return std::nullopt;
            }
            return args[++i];
        };
        if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--version") {
            o.version = true;
        } else if (a == "--scene") {
            auto v = value("a scene name");
            if (!v) return std::nullopt;
            o.scene = *v;
        } else if (a == "--play") {
            auto v = value("a playscript file");
            if (!v) return std::nullopt;
            o.playFile = *v;
        } else if (a == "--window") {
            o.window = true;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--seed") {
            auto v = value("a number");
            if (!v) return std::nullopt;
            uint64_t n = 0;
            auto [end, ec] = std::from_chars(v->data(), v->data() + v->size(), n);
            // from_chars stops at the first character it cannot use, so the end is tested as well:
            // "12x" reads as 12 but stops on the x and is refused. A minus sign does not parse for
            // an unsigned type, and a number beyond 64 bits sets ec.
            if (ec != std::errc() || end != v->data() + v->size()) {
                error = "--seed needs a whole number 0 or more, not \"" + *v + "\"";
                return std::nullopt;
            }
            o.seed = n;
        } else if (a == "--frames") {
            auto v = value("a number of frames");
            if (!v) return std::nullopt;
            int n = -1;
            auto [end, ec] = std::from_chars(v->data(), v->data() + v->size(), n);
            // Unlike the seed, a signed int does parse "-1", hence the test for n < 0. Zero is
            // allowed: a plain headless run then loads its scene and steps no frames.
            if (ec != std::errc() || end != v->data() + v->size() || n < 0) {
                error = "--frames needs a whole number 0 or more, not \"" + *v + "\"";
                return std::nullopt;
            }
            o.frames = n;
        } else if (a == "--prefs") {
            auto v = value("a file");
            if (!v) return std::nullopt;
            o.prefsFile = *v;
        } else if (a == "--lang") {
            auto v = value("a language code");
            if (!v) return std::nullopt;
            // The language part of a locale name, in any case: EN, ru_RU, pt-BR, de_DE.UTF-8.
            std::string code = v->substr(0, v->find_first_of("_-.@"));
            // Changes ASCII capitals only, whatever the C locale is. By now "pt-BR" has been cut
            // to "pt"; "EN" has no separator, stays whole and becomes "en" here.
            for (char& c : code)
                if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
            // Refuses what the cut left too short, such as "C" or the empty text from "_RU".
            bool letters = code.size() >= 2 && code.size() <= 3;
            for (char c : code) letters = letters && c >= 'a' && c <= 'z';
            if (!letters) {
                error = "--lang needs a language code of 2 or 3 letters (en, ru, ru_RU, ...), not \"" + *v + "\"";
                return std::nullopt;
            }
            o.language = code;
        } else if (a == "--ads") {
            auto v = value("house, none or scripted");
            if (!v) return std::nullopt;
            if (*v != "house" && *v != "none" && *v != "scripted") {
                error = "--ads needs house, none or scripted, not \"" + *v + "\"";
                return std::nullopt;
            }
            o.ads = *v;
            // Tells an explicit "--ads house" from the default of the same value:
            // EngineSetup::installAdverts gives a headless run the house network only when it was
            // asked for.
            o.adsGiven = true;
        } else if (a == "--monkey") {
            auto v = value("SEED[:EVENTS]");
            if (!v) return std::nullopt;
            // Parsed here only to test it; the text itself is stored. runHeadless parses it again
            // and uses the result without a test, so text that does not parse must not get past
            // this point.
            if (!Monkey::fromText(*v)) {
                error = "--monkey needs SEED or SEED:EVENTS (whole numbers, EVENTS 1 or more), not \"" + *v + "\"";
                return std::nullopt;
            }
            o.monkey = *v;
        } else if (a == "--screenshot") {
            auto v = value("a PNG file");
            if (!v) return std::nullopt;
            o.screenshot = *v;
        } else if (a == "--validate") {
            o.validate = true;
        } else if (a == "--input") {
            auto v = value("touch or mouse");
            if (!v) return std::nullopt;
            if (*v != "touch" && *v != "mouse") {
                error = "--input needs touch or mouse, not \"" + *v + "\"";
                return std::nullopt;
            }
            o.touchInput = *v == "touch";
        } else {
            error = "unknown argument \"" + a + "\"";
            return std::nullopt;
        }
    }
    // runsHeadless is false whenever window is set, so without this test --headless would be
    // dropped silently.
    if (o.window && o.headless) {
        error = "--window and --headless exclude each other";
        return std::nullopt;
    }
    // A plain window run may end after N frames (start-up timings); a script or the monkey in
    // the window decides its own length.
    const bool plainWindow = o.window && !o.playFile && !o.monkey;
    // So "--window --frames 60" and "--play x --frames 60" pass, while "--frames 60" alone and
    // "--window --play x --frames 60" are refused.
    if (o.frames && !o.runsHeadless() && !plainWindow) {
        error = "--frames needs --headless (or --play / --monkey), or --window alone";
        return std::nullopt;
    }
    return o;
}

}  // namespace kh
