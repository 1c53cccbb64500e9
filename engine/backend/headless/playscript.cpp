/*
 * Reads playscript text into checked commands and plays them in order. Each line is split into
 * words, the words are checked against the rules of their verb, and commands that end in free text
 * also keep that text as written. Parsing gathers the faults of all lines before giving up, while
 * a run stops at its first failure. The runner converts numbers, keys and fingers without testing
 * them again, so a rule loosened in the checks here must be matched there.
 */
#include "engine/backend/headless/playscript.h"

#include <cctype>
#include <fstream>
#include <sstream>

#include "engine/backend/headless/playscript_runner.h"
#include "engine/backend/headless/playscript_target.h"
#include "engine/core/type_registry.h"
#include "engine/input/key.h"

namespace kh {

namespace {

// `start` is the offset in the raw line, at the opening quote for a quoted word, so tailFrom can
// cut the original text and tell quoted words from plain ones.
struct LineToken {
    std::string text;
    size_t start = 0;
};

/// Splits a line into words ("quoted words" keep their spaces; \" and \\ inside them). A '#'
/// at the start of a word begins a comment. `end` is where the command text ends.
bool tokenize(const std::string& line, std::vector<LineToken>& out, size_t& end, std::string& error) {
    size_t i = 0;
    end = line.size();
    while (true) {
        while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) ++i;
        if (i >= line.size()) break;
        if (line[i] == '#') {
            // The comment is cut off here, and the loop at the end then drops the blanks before
            // it, so a raw tail has neither.
            end = i;
            break;
        }
        LineToken t;
        t.start = i;
        // Only a quote that begins a word opens quoted text; one inside a plain word is an
        // ordinary character.
        if (line[i] == '"') {
            ++i;
            bool closed = false;
            while (i < line.size()) {
                char c = line[i++];
                if (c == '"') {
                    closed = true;
                    break;
                }
                // A backslash before any other character stays as it is: \n in quotes remains a
                // backslash and an n.
                if (c == '\\' && i < line.size() && (line[i] == '"' || line[i] == '\\')) c = line[i++];
                t.text += c;
            }
            if (!closed) {
                error = "unterminated quoted text";
                return false;
            }
        } else {
            while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i]))) t.text += line[i++];
        }
        // An empty pair of quotes still counts as a word, so an argument can be given as empty
        // text.
        out.push_back(std::move(t));
    }
    while (end > 0 && std::isspace(static_cast<unsigned char>(line[end - 1]))) --end;
    return true;
}

/// The command text from word `from` on: one quoted word gives its content, else the raw text.
std::string tailFrom(const std::string& line, const std::vector<LineToken>& tokens, size_t from, size_t end) {
    // For `expect log "a b"` the tail is a b without quotes. For `expect log "a" b` two words
    // follow, so the raw text is taken with its quotes, and spacing between plain words is kept
    // too.
    if (from >= tokens.size()) return {};
    if (tokens.size() == from + 1 && line[tokens[from].start] == '"') return tokens[from].text;
    return line.substr(tokens[from].start, end - tokens[from].start);
}

// pressKeys dereferences the result of keyFromName for each part, so a chord with an unknown part
// has to be refused here.
bool isKeyChord(const std::string& text) {
    if (text.empty()) return false;
    std::stringstream parts(text);
    std::string part;
    while (std::getline(parts, part, '+'))
        if (!keyFromName(part)) return false;
    // getline yields no empty last part, so "ctrl+" would pass the loop as plain "ctrl" without
    // this test.
    return text.back() != '+';
}

// Without a class in the target, one registered class with the method is enough, since the object
// is not known while parsing. PlayscriptRunner::call looks at the real components later.
bool methodExists(const std::string& name, const TypeInfo* onlyType) {
    if (onlyType) return onlyType->method(name) != nullptr;
    for (const TypeInfo* t : TypeRegistry::instance().all())
        if (t->method(name)) return true;
    return false;
}

/// Checks one command's words; an empty result means it is well formed.
std::string checkCommand(const std::vector<std::string>& w, const Playscript::Checks& checks) {
    // `w` must hold at least the verb; parse skips lines without words. The helpers below put
    // their message in `err` and return whether the word passed, so a chain of && stops at the
    // first fault and never reads a word that count has not confirmed.
    const std::string& verb = w[0];
    size_t n = w.size() - 1;
    std::string err;
    auto count = [&](size_t lo, size_t hi, const char* usage) -> bool {
        if (n < lo || n > hi) {
            err = std::string("usage: ") + usage;
            return false;
        }
        return true;
    };
    // Only the form of the target is tested, as no game is at hand; whether the object exists
    // shows when the command runs.
    auto target = [&](size_t i) -> std::optional<PlayTarget> {
        auto t = PlayTarget::parse(w[i], err);
        return t;
    };
    // Zero passes unless `positive` is set: "wait 0" is valid, a drag of 0 seconds is not.
    auto number = [&](size_t i, const char* what, bool positive = false) {
        auto v = parseNumber(w[i]);
        if (!v || *v < 0 || (positive && *v <= 0)) {
            err = std::string(what) + " must be a " + (positive ? "positive" : "non-negative") + " number, not \"" +
                  w[i] + "\"";
            return false;
        }
        return true;
    };
    auto finger = [&](size_t i) {
        auto v = parseInteger(w[i]);
        if (!v || *v < 0) {
            err = "finger must be a whole number 0 or more, not \"" + w[i] + "\"";
            return false;
        }
        return true;
    };
    auto key = [&](size_t i) {
        if (!isKeyChord(w[i])) {
            err = "unknown key \"" + w[i] + "\" (escape, left, right, up, down, ctrl+t, ...)";
            return false;
        }
        return true;
    };
    auto integer = [&](size_t i, const char* what) {
        if (!parseInteger(w[i])) {
            err = std::string(what) + " must be a whole number, not \"" + w[i] + "\"";
            return false;
        }
        return true;
    };

    if (verb == "scene") {
        // The name itself is tested when the command runs, by asking the game whether the scene
        // exists.
        count(1, 1, "scene NAME");
    } else if (verb == "wait") {
        if (count(1, 1, "wait SECONDS")) number(1, "SECONDS");
    } else if (verb == "frames") {
        if (count(1, 1, "frames N") && (!parseInteger(w[1]) || *parseInteger(w[1]) < 0))
            err = "N must be a whole number 0 or more, not \"" + w[1] + "\"";
    } else if (verb == "tap") {
        if (count(1, 1, "tap TARGET")) target(1);
    } else if (verb == "down" || verb == "move") {
        if (count(1, 2, verb == "down" ? "down TARGET [FINGER]" : "move TARGET [FINGER]") && target(1) && n == 2)
            finger(2);
    } else if (verb == "up") {
        if (count(0, 1, "up [FINGER]") && n == 1) finger(1);
    } else if (verb == "drag") {
        if (count(2, 3, "drag TARGET TARGET [SECONDS]") && target(1) && target(2) && n == 3)
            number(3, "SECONDS", true);
    } else if (verb == "swipe") {
        if (count(3, 3, "swipe TARGET DX DY") && target(1)) {
            // Offsets may be negative, so they bypass `number`, which refuses values below zero.
            if (!parseNumber(w[2]) || !parseNumber(w[3])) err = "DX and DY must be numbers (screen pixels)";
        }
    } else if (verb == "key") {
        if (count(1, 1, "key KEY")) key(1);
    } else if (verb == "hold") {
        if (count(2, 2, "hold KEY SECONDS") && key(1)) number(2, "SECONDS");
    } else if (verb == "tilt") {
        if (count(3, 3, "tilt X Y Z"))
            for (size_t i = 1; i <= 3 && err.empty(); ++i)
                if (!parseNumber(w[i])) err = "X, Y and Z must be numbers (g), not \"" + w[i] + "\"";
    } else if (verb == "call") {
        // size_t(-1) is the largest count, so the number of arguments has no upper limit here; the
        // runner compares them with what the method takes.
        if (count(2, size_t(-1), "call TARGET METHOD [ARG...]")) {
            // t->type is null when the target names no class, and methodExists then searches all
            // registered classes.
            if (auto t = target(1); t && !methodExists(w[2], t->type))
                err = "no component class has a method \"" + w[2] + "\"" +
                      (t->type ? " (looked in " + t->type->name + ")" : "");
        }
    } else if (verb == "pref") {
        if (count(2, 2, "pref KEY VALUE")) integer(2, "VALUE");
    } else if (verb == "expect") {
        if (n == 0) return "usage: expect log|nolog|scene|active|inactive|pref|text|field|door ...";
        const std::string& kind = w[1];
        if (kind == "log" || kind == "nolog") {
            if (n < 2) err = "usage: expect " + kind + " TEXT";
        } else if (kind == "scene") {
            count(2, 2, "expect scene NAME");
        } else if (kind == "active" || kind == "inactive") {
            if (count(2, 2, "expect active|inactive TARGET")) target(2);
        } else if (kind == "pref") {
            if (count(3, 3, "expect pref KEY VALUE")) integer(3, "VALUE");
        } else if (kind == "text") {
            if (n < 3)
                err = "usage: expect text TARGET TEXT";
            else
                target(2);
        } else if (kind == "field") {
            if (n < 4)
                err = "usage: expect field TARGET FIELD VALUE";
            else
                target(2);
        } else if (checks.count(kind)) {
            // The table is consulted after the built-in kinds, so a check named like one of them
            // is not reached.
            if (n < 2) err = "usage: expect " + kind + " ARG";
        } else {
            err = "unknown expectation \"" + kind + "\"";
        }
    } else {
        err = "unknown command \"" + verb + "\"";
    }
    return err;
}

/// Where the free text of a command starts (its word index), or 0 for commands without one.
size_t tailStart(const std::vector<std::string>& w, const Playscript::Checks& checks) {
    // 0 can stand for "no free text" because word 0 is the verb. In `expect field TARGET FIELD
    // VALUE` the value is word 4, in `expect text TARGET TEXT` the text is word 3.
    if (w[0] != "expect" || w.size() < 2) return 0;
    if (w[1] == "text") return 3;
    if (w[1] == "field") return 4;
    if (w[1] == "log" || w[1] == "nolog" || checks.count(w[1])) return 2;
    return 0;
}

}  // namespace

std::optional<Playscript> Playscript::parse(std::string_view text, const std::string& fileName,
                                            std::vector<std::string>& errors, const Checks& checks) {
    Playscript script;
    script.fileName_ = fileName;
    script.checks_ = checks;
    // The caller's list may already hold faults from other scripts, so success is judged by growth
    // and not by emptiness.
    size_t before = errors.size();
    std::istringstream in{std::string(text)};
    std::string line;
    int lineNo = 0;
    while (std::getline(in, line)) {
        ++lineNo;
        // load opens files in binary mode, so lines ending in \r\n arrive with the \r still
        // attached.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::vector<LineToken> tokens;
        size_t end = 0;
        std::string error;
        if (!tokenize(line, tokens, end, error)) {
            errors.push_back(fileName + ":" + std::to_string(lineNo) + ": " + error);
            // A bad line is skipped and reading goes on, so one pass reports the faults of the
            // whole script.
            continue;
        }
        if (tokens.empty()) continue;
        PlayCommand cmd;
        cmd.line = lineNo;
        for (auto& t : tokens) cmd.words.push_back(t.text);
        error = checkCommand(cmd.words, checks);
        if (!error.empty()) {
            errors.push_back(fileName + ":" + std::to_string(lineNo) + ": " + error);
            continue;
        }
        // The tail has to be cut while the raw line is at hand; the stored words have lost their
        // quotes and spacing.
        if (size_t from = tailStart(cmd.words, checks)) cmd.tail = tailFrom(line, tokens, from, end);
        script.commands_.push_back(std::move(cmd));
    }
    if (errors.size() != before) return std::nullopt;
    return script;
}

std::optional<Playscript> Playscript::load(const std::filesystem::path& file, std::vector<std::string>& errors,
                                           const Checks& checks) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        errors.push_back(file.string() + ": cannot read the playscript");
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    return parse(text.str(), file.string(), errors, checks);
}

void Playscript::setSceneSwitch(SceneSwitch sceneSwitch) { PlayscriptRunner::setSceneSwitch(std::move(sceneSwitch)); }
void Playscript::setFrameHook(FrameHook hook) { PlayscriptRunner::setFrameHook(std::move(hook)); }

Playscript::Result Playscript::run(Game& game) const {
    // The lookup hands out pointers into checks_, which stay valid because the runner is local and
    // this script outlives it.
    PlayscriptRunner runner(game, fileName_, [this](const std::string& name) -> const Check* {
        auto it = checks_.find(name);
        return it == checks_.end() ? nullptr : &it->second;
    });
    // One runner serves the whole script, so a finger put down by one command is still down for a
    // later `move` or `up`.
    for (const auto& cmd : commands_) {
        Result r = runner.runCommand(cmd);
        if (!r.ok()) return r;
    }
    return {};
}

}  // namespace kh
