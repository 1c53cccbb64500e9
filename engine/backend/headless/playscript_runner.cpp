/*
 * Carries out playscript commands on a running game by pushing input events and stepping frames of
 * a fixed length. runCommand passes the words to execute, which sends pointer verbs through press,
 * moveTo and release, keys through pressKeys, and checks and by-name calls to their own methods.
 * These helpers return an error text, empty for success, and `code` tells a failed step (1) from a
 * setup fault (2). Pressed fingers, the mouse position and the number of logged errors already
 * seen last from one command to the next, so commands must go through the same runner in script
 * order.
 */
#include "engine/backend/headless/playscript_runner.h"

#include <cmath>
#include <sstream>

#include "engine/backend/headless/playscript_target.h"
#include "engine/core/game.h"
#include "engine/core/type_registry.h"
#include "engine/device/pref_store.h"
#include "engine/input/input.h"

namespace kh {

namespace {

// The function lives in a local static shared by all runners and built on first use, so it can be
// replaced before any runner exists.
Playscript::SceneSwitch& sceneSwitch() {
    static Playscript::SceneSwitch fn = [](Game& g, const std::string& name) { g.loadScene(name); };
    return fn;
}

// Starts empty, which is why runFrames tests it before each call.
Playscript::FrameHook& frameHook() {
    static Playscript::FrameHook fn;
    return fn;
}

std::string inQuotes(const std::string& s) { return "\"" + s + "\""; }

/// The argument of a by-name call of parameter kind `kind`, from the script's words.
std::optional<Arg> argFor(ArgKind kind, const std::vector<std::string>& words, const Game& game, std::string& err) {
    auto need = [&](size_t lo, size_t hi) {
        if (words.size() < lo || words.size() > hi) {
            err = std::string("the method takes ") + argKindName(kind) + ", given " + std::to_string(words.size()) +
                  " word(s)";
            return false;
        }
        return true;
    };
    // Words and commas both separate numbers: "1,2" and "1 2" each give two, so points can be
    // written either way.
    std::vector<float> numbers;
    auto readNumbers = [&]() {
        for (const auto& w : words) {
            std::stringstream parts(w);
            std::string part;
            while (std::getline(parts, part, ','))
                if (auto v = parseNumber(part))
                    numbers.push_back(*v);
                else {
                    err = inQuotes(w) + " is not a number";
                    return false;
                }
        }
        return true;
    };
    switch (kind) {
        case ArgKind::None:
            if (!need(0, 0)) return std::nullopt;
            return Arg{};
        case ArgKind::Bool:
            if (!need(1, 1)) return std::nullopt;
            if (words[0] == "true" || words[0] == "1") return Arg{true};
            if (words[0] == "false" || words[0] == "0") return Arg{false};
            err = inQuotes(words[0]) + " is not true or false";
            return std::nullopt;
        case ArgKind::Int:
            if (!need(1, 1)) return std::nullopt;
            if (auto v = parseInteger(words[0])) return Arg{*v};
            err = inQuotes(words[0]) + " is not a whole number";
            return std::nullopt;
        case ArgKind::Float:
            if (!need(1, 1)) return std::nullopt;
            if (auto v = parseNumber(words[0])) return Arg{*v};
            err = inQuotes(words[0]) + " is not a number";
            return std::nullopt;
        case ArgKind::String: {
            std::string s;
            // Words are joined with one space, so several plain words make one text and no words
            // make an empty one.
            for (size_t i = 0; i < words.size(); ++i) s += (i ? " " : "") + words[i];
            return Arg{s};
        }
        case ArgKind::Vec2:
            if (!readNumbers()) return std::nullopt;
            if (numbers.size() != 2) {
                err = "the method takes a 2D point (X Y)";
                return std::nullopt;
            }
            return Arg{Vec2{numbers[0], numbers[1]}};
        case ArgKind::Vec3:
            if (!readNumbers()) return std::nullopt;
            if (numbers.size() != 2 && numbers.size() != 3) {
                err = "the method takes a 3D point (X Y [Z])";
                return std::nullopt;
            }
            // A missing Z becomes 0: "3,4" gives (3, 4, 0).
            return Arg{Vec3{numbers[0], numbers[1], numbers.size() == 3 ? numbers[2] : 0.0f}};
        // Both kinds take the scene object as the argument; no component is picked out here.
        case ArgKind::Object:
        case ArgKind::Component: {
            if (!need(1, 1)) return std::nullopt;
            auto t = PlayTarget::parse(words[0], err);
            if (!t) return std::nullopt;
            SceneObject* o = t->resolveObject(game, err);
            if (!o) return std::nullopt;
            return Arg{o};
        }
    }
    return std::nullopt;
}

}  // namespace

int framesFor(float seconds, int minimum) {
    // Rounds to the nearest frame at 60 a second: 0.3 s gives 18 frames, 0.01 s gives 1, and 0.005
    // s gives 0 unless `minimum` raises it.
    int n = int(std::lround(double(seconds) / Playscript::kFrameTime));
    return n < minimum ? minimum : n;
}

void PlayscriptRunner::setSceneSwitch(Playscript::SceneSwitch fn) {
    // An empty function is ignored, because `scene` calls the switch without testing it.
    if (fn) sceneSwitch() = std::move(fn);
}

// Unlike the scene switch, an empty function is accepted here and turns the hook off.
void PlayscriptRunner::setFrameHook(Playscript::FrameHook fn) { frameHook() = std::move(fn); }

PlayscriptRunner::PlayscriptRunner(Game& game, std::string fileName, CheckLookup checks)
    : game_(game), input_(game.subsystem<Input>()), fileName_(std::move(fileName)), checks_(std::move(checks)) {}

Playscript::Result PlayscriptRunner::runCommand(const PlayCommand& cmd) {
    // Failures count as 1 unless execute raises the code to 2 for something the game lacks.
    int code = 1;
    std::string error = input_ ? execute(cmd, code) : (code = 2, "the game has no Input to drive");
    // Logged errors are looked at only when the command itself succeeded, so its own message comes
    // first.
    if (error.empty()) error = newError();
    if (error.empty()) return {};
    return {code, fileName_ + ":" + std::to_string(cmd.line) + ": " + error};
}

// A fault the game logged as an error (a missing reference, an unknown method) fails the script
// at the command during which it came, even when every expectation holds.
std::string PlayscriptRunner::newError() {
    const auto& errors = game_.log().errors();
    if (errors.size() <= errorsSeen_) return {};
    // Only the first new error is reported and the others are marked as seen: with 2 seen and 5
    // logged, errors[2] is shown and the count moves to 5.
    std::string line = errors[errorsSeen_];
    errorsSeen_ = errors.size();
    return "the game logged an error: " + line;
}

std::string PlayscriptRunner::runFrames(int count) {
    for (int i = 0; i < count; ++i) {
        // Tested before each frame, so a command whose last frame brings the quit request still
        // succeeds, and the next one that needs a frame fails.
        if (game_.quitRequested() && !runAfterQuit_) return "the game has quit; no more frames run";
        game_.frame(Playscript::kFrameTime);
        if (frameHook()) frameHook()(game_);
    }
    return {};
}

std::string PlayscriptRunner::checkFinger(int finger) const {
    // In desktop mode the pointer is the mouse, which can only play finger 0.
    if (input_->isDesktopMode() && finger != 0)
        return "finger " + std::to_string(finger) + " needs touch input (--input touch); the mouse is finger 0";
    return {};
}

std::string PlayscriptRunner::press(int finger, Vec2 at) {
    if (auto e = checkFinger(finger); !e.empty()) return e;
    // pressed_ maps each finger that is down to its latest position; a second press without a
    // release would lose the first.
    if (pressed_.count(finger)) return "finger " + std::to_string(finger) + " is already down";
    pressed_[finger] = at;
    if (input_->isDesktopMode()) {
        // The mouse position outlives the press, so a later move without the button knows where to
        // start.
        pointer_ = at;
        input_->pushMouseMove(at);
        input_->pushMouseButton(0, true, at);
    } else {
        input_->pushFingerDown(finger, at);
    }
    // The press gets a frame of its own, so the game can react to it before a move or release
    // follows.
    return runFrames(1);
}

std::string PlayscriptRunner::moveTo(int finger, Vec2 to, int frames) {
    if (auto e = checkFinger(finger); !e.empty()) return e;
    // The mouse may move with no button held, but a touch finger exists only while it is down.
    bool down = pressed_.count(finger) > 0;
    if (!down && !input_->isDesktopMode()) return "finger " + std::to_string(finger) + " is not down";
    Vec2 from = down ? pressed_[finger] : pointer_;
    // At least one step is needed, both to avoid dividing by zero and to reach the end point at
    // all.
    frames = frames < 1 ? 1 : frames;
    for (int i = 1; i <= frames; ++i) {
        // Counting from 1 makes the last fraction exactly 1: with 6 frames the steps are 1/6, 2/6
        // and so on to 6/6, which lands on `to`.
        Vec2 p = lerp(from, to, float(i) / float(frames));
        if (input_->isDesktopMode()) {
            pointer_ = p;
            input_->pushMouseMove(p);
        } else {
            input_->pushFingerMove(finger, p);
        }
        // Kept up to date at each step, so release lifts the finger at the point last reached even
        // when the move was cut short.
        if (down) pressed_[finger] = p;
        if (auto e = runFrames(1); !e.empty()) return e;
    }
    return {};
}

std::string PlayscriptRunner::release(int finger) {
    if (auto e = checkFinger(finger); !e.empty()) return e;
    auto it = pressed_.find(finger);
    if (it == pressed_.end()) return "finger " + std::to_string(finger) + " is not down";
    Vec2 at = it->second;
    // Removed before the frame runs, so the finger can be pressed again whatever that frame
    // returns.
    pressed_.erase(it);
    if (input_->isDesktopMode())
        input_->pushMouseButton(0, false, at);
    else
        input_->pushFingerUp(finger, at);
    return runFrames(1);
}

std::string PlayscriptRunner::pressKeys(const std::string& chord, int holdFrames) {
    // The chord must hold only known key names, as isKeyChord demands, since each lookup is
    // dereferenced unchecked.
    std::vector<Key> keys;
    std::stringstream parts(chord);
    std::string part;
    while (std::getline(parts, part, '+')) keys.push_back(*keyFromName(part));
    for (Key k : keys) input_->pushKey(k, true);
    if (auto e = runFrames(holdFrames < 1 ? 1 : holdFrames); !e.empty()) return e;
    // Released in reverse order, so "ctrl+t" lets go of t while ctrl is still held.
    for (auto it = keys.rbegin(); it != keys.rend(); ++it) input_->pushKey(*it, false);
    return runFrames(1);
}

// The words must follow the rules of checkCommand: argument counts and parsed numbers are used
// here without another test. Commands built in code, as the monkey does, have to keep to them as
// well.
std::string PlayscriptRunner::execute(const PlayCommand& cmd, int& code) {
    const auto& w = cmd.words;
    const std::string& verb = w[0];
    std::string err;
    // Looks the target up when the command runs, so an object that has moved is hit where it is
    // now.
    auto screenOf = [&](const std::string& token) -> std::optional<Vec2> {
        auto t = PlayTarget::parse(token, err);
        if (!t) return std::nullopt;
        return t->resolveScreen(game_, err);
    };
    auto fingerAt = [&](size_t i) { return w.size() > i ? *parseInteger(w[i]) : 0; };

    if (verb == "scene") {
        // Asked first so that a misspelt name fails with a clear message instead of reaching the
        // switch.
        if (!game_.sceneExists(w[1])) return "no scene named " + inQuotes(w[1]);
        sceneSwitch()(game_, w[1]);
        return runFrames(1);
    }
    if (verb == "wait") return runFrames(framesFor(*parseNumber(w[1])));
    if (verb == "frames") return runFrames(*parseInteger(w[1]));
    if (verb == "tap") {
        auto p = screenOf(w[1]);
        if (!p) return "tap " + w[1] + ": " + err;
        if (auto e = press(0, *p); !e.empty()) return e;
        return release(0);
    }
    if (verb == "down") {
        auto p = screenOf(w[1]);
        if (!p) return "down " + w[1] + ": " + err;
        return press(fingerAt(2), *p);
    }
    if (verb == "move") {
        auto p = screenOf(w[1]);
        if (!p) return "move " + w[1] + ": " + err;
        return moveTo(fingerAt(2), *p, framesFor(Playscript::kMoveSeconds, 1));
    }
    if (verb == "up") return release(fingerAt(1));
    if (verb == "drag") {
        auto from = screenOf(w[1]);
        if (!from) return "drag from " + w[1] + ": " + err;
        // Both ends are resolved before the press, so a missing end point leaves no finger down,
        // and the drag aims at where the target was before it began.
        auto to = screenOf(w[2]);
        if (!to) return "drag to " + w[2] + ": " + err;
        // The time covers only the movement: the usual 0.3 s is 18 frames, and press and release
        // add one each, 20 in all.
        float seconds = w.size() > 3 ? *parseNumber(w[3]) : Playscript::kDragSeconds;
        if (auto e = press(0, *from); !e.empty()) return e;
        if (auto e = moveTo(0, *to, framesFor(seconds, 1)); !e.empty()) return e;
        return release(0);
    }
    if (verb == "swipe") {
        auto from = screenOf(w[1]);
        if (!from) return "swipe " + w[1] + ": " + err;
        Vec2 to = *from + Vec2{*parseNumber(w[2]), *parseNumber(w[3])};
        if (auto e = press(0, *from); !e.empty()) return e;
        // Six frames are 0.1 s, and the count is fixed whatever the distance, so a longer offset
        // makes a faster swipe.
        if (auto e = moveTo(0, to, Playscript::kSwipeFrames); !e.empty()) return e;
        return release(0);
    }
    if (verb == "key") return pressKeys(w[1], 1);
    // The minimum of 1 gives a hold of 0 seconds one frame with the key down.
    if (verb == "hold") return pressKeys(w[1], framesFor(*parseNumber(w[2]), 1));
    if (verb == "tilt") {
        input_->setAcceleration({*parseNumber(w[1]), *parseNumber(w[2]), *parseNumber(w[3])});
        // Shake readers look once per physics step: run until one step has seen the reading.
        uint64_t steps = input_->physicsSteps();
        // A frame need not contain a physics step, so the step counter is watched. The cap ends
        // the wait when no step comes, and that is not treated as a failure.
        for (int i = 0; i < Input::kJoltMaxFrames && input_->physicsSteps() == steps; ++i)
            if (auto e = runFrames(1); !e.empty()) return e;
        return {};
    }
    if (verb == "call") return call(cmd);
    if (verb == "pref") {
        auto* prefs = game_.service<PrefStore>();
        if (!prefs) {
            // A game without the store cannot run such a script at all, so this is a setup fault
            // and not a failed expectation.
            code = 2;
            return "the game has no preference store";
        }
        prefs->setInt(w[1], *parseInteger(w[2]));
        return {};
    }
    if (verb == "expect") return expect(cmd, code);
    code = 2;
    return "unknown command " + inQuotes(verb);
}

namespace {
// Field values as scene files write them: texts lose their quotes, numbers compare as numbers.
bool sameFieldValue(std::string have, const std::string& want) {
    // Only `have` is stripped, because tailFrom has already taken the quotes off a single quoted
    // value in the script.
    if (have.size() >= 2 && have.front() == '"' && have.back() == '"') have = have.substr(1, have.size() - 2);
    if (have == want) return true;
    auto a = parseNumber(have), b = parseNumber(want);
    // The tolerance grows with the wanted value but never falls below 0.0001: for 2000 it is 0.2,
    // for 0.5 it stays 0.0001. "1" and "1.0" therefore match.
    return a && b && std::fabs(*a - *b) <= 1e-4f * std::max(1.0f, std::fabs(*b));
}
}  // namespace

// `expect field TARGET FIELD VALUE`: any bound field of the target's components, read through
// the registry, so a level proves its state without checks of its own.
std::string PlayscriptRunner::expectField(const PlayCommand& cmd) {
    const auto& w = cmd.words;
    std::string err;
    auto t = PlayTarget::parse(w[2], err);
    // `err` comes from whichever of the two steps failed, so a single message covers a malformed
    // target and a missing object.
    SceneObject* o = t ? t->resolveObject(game_, err) : nullptr;
    if (!o) return "expected field " + w[3] + " on " + w[2] + ", found " + err;
    std::vector<std::string> shown;
    for (auto& c : o->components()) {
        // With TARGET@Class only instances of that class are considered; otherwise each live
        // component is.
        if (c->destroyed() || (t->type && !t->type->isInstance(c.get()))) continue;
        const FieldInfo* f = c->type().field(w[3]);
        if (!f || !f->write) continue;
        std::string v = f->write(*c);
        // One matching component is enough, even when others hold a different value in a field of
        // the same name.
        if (sameFieldValue(v, cmd.tail)) return {};
        shown.push_back(c->typeName() + "." + w[3] + " = " + v);
    }
    // An empty list means that no component offered the field, which is worth telling apart from a
    // wrong value.
    if (shown.empty()) return "expected field " + inQuotes(w[3]) + " on " + o->path() + ", found no component with it";
    std::string all;
    for (size_t i = 0; i < shown.size(); ++i) all += (i ? ", " : "") + shown[i];
    return "expected " + w[3] + " " + inQuotes(cmd.tail) + " on " + o->path() + ", found " + all;
}

std::string PlayscriptRunner::expect(const PlayCommand& cmd, int& code) {
    const auto& w = cmd.words;
    const std::string& kind = w[1];
    // Taken from the game's log itself, so an expectation searches the whole history and not just
    // the lines of the last command.
    const auto& history = game_.log().history();
    auto lastLines = [&]() {
        std::string s;
        // Shows at most five lines: with 12 in the history it starts at index 7.
        size_t from = history.size() > 5 ? history.size() - 5 : 0;
        for (size_t i = from; i < history.size(); ++i) s += "\n    " + history[i];
        return history.empty() ? std::string(" (the log is empty)") : " (last lines:" + s + ")";
    };
    if (kind == "log" || kind == "nolog") {
        const std::string* hit = nullptr;
        for (const auto& line : history)
            if (line.find(cmd.tail) != std::string::npos) {
                hit = &line;
                break;
            }
        if (kind == "log" && !hit)
            return "expected a log line containing " + inQuotes(cmd.tail) + ", found none in " +
                   std::to_string(history.size()) + " lines" + lastLines();
        // This speaks only for the log up to now; a line written by a later command goes unnoticed
        // unless the check is repeated.
        if (kind == "nolog" && hit) return "expected no log line containing " + inQuotes(cmd.tail) + ", found " + inQuotes(*hit);
        return {};
    }
    if (kind == "scene") {
        if (game_.activeSceneName() != w[2])
            return "expected scene " + inQuotes(w[2]) + ", found " + inQuotes(game_.activeSceneName());
        return {};
    }
    std::string err;
    if (kind == "active" || kind == "inactive") {
        auto t = PlayTarget::parse(w[2], err);
        SceneObject* o = t ? t->resolveObject(game_, err) : nullptr;
        if (!o) return "expected " + w[2] + " " + kind + ", found " + err;
        bool active = o->activeInHierarchy();
        // Compares two truth values: for "inactive" the right side is false, so an active object
        // fails.
        if (active != (kind == "active"))
            return "expected " + o->path() + " " + kind + ", found it " + (active ? "active" : "inactive");
        return {};
    }
    if (kind == "pref") {
        auto* prefs = game_.service<PrefStore>();
        if (!prefs) {
            code = 2;
            return "the game has no preference store";
        }
        int want = *parseInteger(w[3]);
        // Needed before getInt, whose fallback of 0 would make a missing key pass for a stored 0.
        if (!prefs->hasKey(w[2])) return "expected pref " + w[2] + " = " + w[3] + ", found no value";
        int have = prefs->getInt(w[2], 0);
        if (have != want) return "expected pref " + w[2] + " = " + w[3] + ", found " + std::to_string(have);
        return {};
    }
    if (kind == "text") {
        auto t = PlayTarget::parse(w[2], err);
        SceneObject* o = t ? t->resolveObject(game_, err) : nullptr;
        if (!o) return "expected text on " + w[2] + ", found " + err;
        std::vector<std::string> shown;
        for (auto& c : o->components()) {
            if (c->destroyed() || (t->type && !t->type->isInstance(c.get()))) continue;
            const FieldInfo* f = c->type().field("text");
            if (!f || !f->write) continue;
            std::string v = f->write(*c);
            if (v.size() >= 2 && v.front() == '"' && v.back() == '"') v = v.substr(1, v.size() - 2);
            // Texts are compared exactly, without the numeric tolerance of expectField: "1.0" does
            // not match "1".
            if (v == cmd.tail) return {};
            shown.push_back(inQuotes(v));
        }
        if (shown.empty()) return "expected text " + inQuotes(cmd.tail) + " on " + o->path() + ", found no component with a text";
        std::string all;
        for (size_t i = 0; i < shown.size(); ++i) all += (i ? ", " : "") + shown[i];
        return "expected text " + inQuotes(cmd.tail) + " on " + o->path() + ", found " + all;
    }
    if (kind == "field") return expectField(cmd);
    // The lookup may be an empty function, as in the monkey's runner, and then no named check
    // exists.
    const Playscript::Check* check = checks_ ? checks_(kind) : nullptr;
    if (!check) {
        code = 2;
        return "the check " + inQuotes(kind) + " is not available in this game";
    }
    // A check returns text only when it fails, so a value here is the reason and no value means it
    // holds.
    if (auto failed = (*check)(game_, cmd.tail)) return "expected " + kind + " " + cmd.tail + ", found " + *failed;
    return {};
}

std::string PlayscriptRunner::call(const PlayCommand& cmd) {
    const auto& w = cmd.words;
    std::string err;
    auto t = PlayTarget::parse(w[1], err);
    SceneObject* o = t ? t->resolveObject(game_, err) : nullptr;
    if (!o) return "call " + w[1] + ": " + err;
    // The first three words are the verb, the target and the method; checkCommand requires them,
    // so the range is valid even with no arguments.
    std::vector<std::string> args(w.begin() + 3, w.end());
    // Handles are collected before anything is invoked, since a called method may remove
    // components or change the list being walked.
    std::vector<ComponentHandle> targets;
    std::string present;
    for (auto& c : o->components()) {
        if (c->destroyed()) continue;
        // Disabled components and those of other classes are listed too, so the message shows what
        // the object really has.
        present += (present.empty() ? "" : ", ") + c->typeName();
        if (t->type && !t->type->isInstance(c.get())) continue;
        if (c->enabled() && c->type().method(w[2])) targets.push_back(c->handle());
    }
    if (targets.empty())
        return "call: no enabled component of " + o->path() + (t->type ? " of class " + t->type->name : "") +
               " has a method " + inQuotes(w[2]) + " (components: " + (present.empty() ? "none" : present) + ")";
    for (auto h : targets) {
        Component* c = game_.resolve(h);
        if (!c) continue;  // an earlier call removed it
        const MethodInfo* m = c->type().method(w[2]);
        // Read anew for each component, because methods of the same name may take different kinds,
        // and an object argument is looked up again after the earlier calls.
        auto arg = argFor(m->argKind, args, game_, err);
        if (!arg) return "call " + c->typeName() + "." + w[2] + ": " + err;
        CallResult r = m->invoke(*c, *arg);
        // The first failing call ends the command; calls already made on other components are not
        // undone.
        if (r != CallResult::Ok) return "call " + c->typeName() + "." + w[2] + ": " + callResultName(r);
    }
    return {};
}

}  // namespace kh
