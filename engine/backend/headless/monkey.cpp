/*
 * Turns a seed into playscript commands and plays them one after another through a
 * PlayscriptRunner. Each event is built as command text, handed to the trace, split into words and
 * run, followed by a short pause of a few frames. The random choices draw on the one generator
 * held by the object, so adding or removing a draw changes the rest of the run for a given seed.
 */
#include "engine/backend/headless/monkey.h"

#include <charconv>
#include <cstdio>
#include <vector>

#include "engine/backend/headless/playscript_runner.h"
#include "engine/core/game.h"
#include "engine/input/input.h"
#include "engine/input/screen_mapping.h"

namespace kh {

namespace {
// One decimal is all an event carries, so the traced text and the value played are the same.
std::string num(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f", double(v));
    return buf;
}
}  // namespace

// "7:20" gives seed 7 and 20 events; "7" has no colon, so substr takes the whole text and the
// default count applies. "7:" and "7:0" give nothing.
std::optional<Monkey> Monkey::fromText(std::string_view text) {
    auto readUint = [](std::string_view s, uint64_t max) -> std::optional<uint64_t> {
        uint64_t v = 0;
        auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
        // The number must fill the whole piece: "12x" stops before the end and is refused, as is
        // an empty piece.
        if (s.empty() || ec != std::errc() || end != s.data() + s.size() || v > max) return std::nullopt;
        return v;
    };
    size_t colon = text.find(':');
    auto seed = readUint(text.substr(0, colon), 0xffffffffu);
    if (!seed) return std::nullopt;
    int events = kDefaultEvents;
    if (colon != std::string_view::npos) {
        auto n = readUint(text.substr(colon + 1), 10'000'000);
        if (!n || *n == 0) return std::nullopt;
        events = int(*n);
    }
    return Monkey(uint32_t(*seed), events);
}

std::string Monkey::randomPoint(Game& game) {
    Input* in = game.subsystem<Input>();
    Vec2 size = in ? in->screenSize() : Vec2{720, 1200};
    // Half the time aim at an object of the scene that is on screen, where the things to touch are.
    if (below(2) == 0) {
        std::vector<Vec2> points;
        ScreenMapping map = screenMappingOf(game);
        game.forEachObject([&](SceneObject& o) {
            if (o.destroyed() || !o.activeInHierarchy()) return;
            Vec2 p = map.worldToScreen(o.position());
            if (p.x >= 0 && p.y >= 0 && p.x <= size.x && p.y <= size.y) points.push_back(p);
        });
        // With no object on screen the uniform point below is used; below(0) would divide by zero.
        if (!points.empty()) {
            Vec2 p = points[size_t(below(int(points.size())))];
            return num(p.x) + "," + num(p.y);
        }
    }
    return num(between(0, size.x)) + "," + num(between(0, size.y));
}

std::string Monkey::nextEvent(Game& game) {
    // The limits are running totals out of 100: 57 still gives a drag, 58 a swipe.
    int roll = below(100);
    if (roll < 40) return "tap " + randomPoint(game);
    if (roll < 58) return "drag " + randomPoint(game) + " " + randomPoint(game) + " " + num(between(0.1f, 0.6f));
    if (roll < 70) return "swipe " + randomPoint(game) + " " + num(between(-400, 400)) + " " + num(between(-400, 400));
    if (roll < 80) {
        static const char* keys[] = {"left", "right", "up", "down", "ctrl+t", "escape", "space", "return"};
        return std::string("key ") + keys[below(8)];
    }
    if (roll < 86) {
        static const char* arrows[] = {"left", "right", "up", "down"};
        return std::string("hold ") + arrows[below(4)] + " " + num(between(0.1f, 1.0f));
    }
    if (roll < 94) return "tilt " + num(between(-1, 1)) + " " + num(between(-1, 1)) + " " + num(between(-1, 1));
    if (roll < 97) return "tilt " + num(between(2.5f, 4)) + " -1 0";  // a shake
    return "tilt 0 -1 0";                                               // back upright
}

Monkey::Summary Monkey::run(Game& game) {
    Summary summary;
    PlayscriptRunner runner(game, "monkey", nullptr);
    // Without this, runFrames would refuse every frame once the game has asked to quit.
    runner.setRunAfterQuit(true);
    std::string scene = game.activeSceneName();
    for (int i = 0; i < events_; ++i) {
        PlayCommand cmd;
        cmd.line = i + 1;
        std::string text = nextEvent(game);
        if (trace_) trace_(text);
        size_t start = 0;
        // Splitting at single spaces is enough because nextEvent never writes quotes or double
        // spaces.
        while (start < text.size()) {
            size_t space = text.find(' ', start);
            if (space == std::string::npos) space = text.size();
            cmd.words.push_back(text.substr(start, space - start));
            start = space + 1;
        }
        bool quitBefore = game.quitRequested();
        runner.runCommand(cmd);  // a miss is part of monkey play, never a stop
        cmd.words = {"frames", std::to_string(1 + below(4))};
        runner.runCommand(cmd);
        ++summary.events;
        // Only the change from not asked to asked is noted, so later events keep the number while
        // the request stands.
        if (!quitBefore && game.quitRequested()) summary.quitAtEvent = i + 1;
        if (game.activeSceneName() != scene) {
            scene = game.activeSceneName();
            ++summary.sceneChanges;
        }
    }
    return summary;
}

}  // namespace kh
