/*
 * Runs scripts of player actions and a seeded random player against a small game without a window,
 * and checks what the parser, the runner and the game's log say afterwards. A probe component
 * turns pointer, touch, key and tilt input, and calls made by name, into log lines; the scripts
 * then assert on those lines, so the log carries the result from input to verdict. The run tests
 * get a fresh game from a fixture whose helper parses a script first and runs it if it has no
 * fault. The parse tests need no game and look at error texts and parsed commands.
 */
#include "engine/backend/headless/playscript.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/backend/headless/monkey.h"
#include "engine/core/core.h"
#include "engine/device/pref_store.h"
#include "engine/input/input.h"
#include "engine/input/screen_mapping.h"
#include "engine/scene/scene_library.h"

namespace kh {

/// Logs what the pointer does to its object (within 40 pixels of its screen point) and the
/// by-name calls it gets.
class PlayProbe : public Component {
public:
    std::string text;
    void ping() { logLine("ping " + object().name()); }
    void setCount(int n) { logLine("count " + std::to_string(n)); }
    void say(std::string s) { logLine("say " + s); }
    // Cuts the coordinates to whole numbers, so a call with 360,600 logs "place 360 600" with no
    // decimals for the script to match.
    void place(Vec2 p) { logLine("place " + std::to_string(int(p.x)) + " " + std::to_string(int(p.y))); }
    // The strings given here are the names the outside uses: the scene text sets "text", and the
    // script's call command finds "ping", "setCount", "say" and "place". Renaming one breaks the
    // scripts below, not the build.
    static void describe(TypeBuilder<PlayProbe>& t) {
        t.field("text", &PlayProbe::text);
        t.method("ping", &PlayProbe::ping).method("setCount", &PlayProbe::setCount).method("say", &PlayProbe::say);
        t.method("place", &PlayProbe::place);
    }

protected:
    // Compares this update's input with what earlier updates left in grabbed_, flat_ and last_, so
    // that a press, a release or a tilt gives one line instead of one per frame.
    void onUpdate() override {
        Input* in = game().subsystem<Input>();
        // The pointer is in screen pixels and the object in world units, so the object is mapped
        // to the screen before distances are taken. Doing it on every update keeps the hit area on
        // the object if it moves.
        Vec2 me = screenMappingOf(game()).worldToScreen(object().position());
        auto over = [&](Vec2 p) { return (p - me).length() < 40; };
        const std::string& n = object().name();
        if (in->isDesktopMode()) {
            Vec2 p = in->mousePosition();
            if (in->mouseButtonDown(0) && over(p)) {
                // A grab starts with a press over the object and lasts until the button is
                // released, wherever the pointer goes meanwhile. That is why a drag from lamp to
                // box is logged by lamp to its end and not by box.
                grabbed_ = true;
                logLine(n + " down");
            } else if (grabbed_ && in->mouseButton(0) && !(p == last_)) {
                // Being the else branch, this stays silent in the frame of the press, although the
                // pointer may just have jumped there from last_.
                logLine(n + " drag");
            }
            if (in->mouseButtonUp(0) && grabbed_) {
                // Ends the grab before the next press. A tap logs "lamp up here", while a drag
                // that ends 40 or more pixels away logs "lamp up elsewhere".
                grabbed_ = false;
                logLine(n + " up" + (over(p) ? " here" : " elsewhere"));
            }
            // Stored in each desktop update, pressed or not, so a drag means movement since the
            // previous frame and not since the press.
            last_ = p;
        } else {
            for (int i = 0; i < in->touchCount(); ++i) {
                // The index i is just a position in the current list; the log names the finger by
                // fingerId, which the script chose. There is no grab here: an ending touch counts
                // if it is over the object, wherever it began.
                Touch t = in->touch(i);
                if (t.phase == TouchPhase::Began && over(t.position))
                    logLine(n + " finger " + std::to_string(t.fingerId) + " down");
                if (t.phase == TouchPhase::Ended && over(t.position))
                    logLine(n + " finger " + std::to_string(t.fingerId) + " up");
            }
        }
        if (in->keyDown(Key::T) && in->key(Key::LeftControl)) logLine(n + " ctrl+t");
        if (in->acceleration().z < -0.9f && !flat_) {
            // The tilt lasts for many frames, so this latch keeps the log to one line. Nothing
            // sets it back, so a second tilt of the same probe is not logged.
            flat_ = true;
            logLine(n + " lying flat");
        }
    }

private:
    bool grabbed_ = false;
    bool flat_ = false;
    Vec2 last_;
};
KH_COMPONENT(PlayProbe)

namespace {

// The cases below lean on this layout: two objects carry PlayProbe, so "@PlayProbe" alone is
// ambiguous; "switch" starts inactive; "box2" has no component to call.
const char* kRoom = R"(
object "Items" {
  object "lamp" { position -1 2; PlayProbe { text "lamp label" } }
  object "box" { position 1.5 -2; PlayProbe { } }
  object "switch" { active false }
}
object "box2" { position 0 4 }
)";

// googletest builds this anew for each test, so log and preferences do not leak between tests.
// Several play() calls inside one test do share the game and see what the earlier scripts left.
struct PlayscriptRun : ::testing::Test {
    Game game;
    // The game owns the Input and this is a borrowed pointer. The initialiser uses game, so game
    // has to stay declared above it.
    Input* input = game.addSubsystem(std::make_unique<Input>(true));
    SceneLibrary library{ContentPaths{}};
    // Handed to the parser by play(), so a test has to add its named checks before it calls
    // play().
    Playscript::Checks checks;

    void SetUp() override {
        auto faults = library.loadText(game, kRoom, "room.scene");
        ASSERT_TRUE(faults.empty()) << faults.front();
        // The scene came from a text and not from a named scene, so the name that "expect scene
        // Room" compares with is set by hand.
        game.setActiveSceneName("Room");
        game.provide(std::make_shared<PrefStore>(PrefStore::inMemory()));
    }
    // A script that does not parse gives exit code 2 and the first error, or "?" if the parser
    // named none. A test that sees exit code 1 therefore knows the script parsed and failed while
    // running.
    Playscript::Result play(const std::string& text) {
        std::vector<std::string> errors;
        auto script = Playscript::parse(text, "room.play", errors, checks);
        if (!script) return {2, errors.empty() ? "?" : errors.front()};
        return script->run(game);
    }
};

TEST(PlayscriptParse, FaultsNameTheirLine) {
    struct Case {
        const char* text;
        int line;
        const char* says;
    } cases[] = {
        {"jump 3", 1, "unknown command \"jump\""},
        {"# fine\n\nwait", 3, "usage: wait SECONDS"},
        {"wait -1", 1, "non-negative"},
        {"frames 2.5", 1, "whole number"},
        {"tap", 1, "usage: tap TARGET"},
        {"tap lamp\ntap lamp@NoSuchClass", 2, "unknown component class \"NoSuchClass\""},
        {"down lamp x", 1, "finger must be"},
        {"drag a b 0", 1, "positive"},
        {"swipe lamp 10 up", 1, "DX and DY"},
        {"key ctrl+q+", 1, "unknown key"},
        {"key warp", 1, "unknown key \"warp\""},
        {"hold left", 1, "usage: hold KEY SECONDS"},
        {"tilt 0 1", 1, "usage: tilt X Y Z"},
        {"call lamp noSuchMethod", 1, "no component class has a method \"noSuchMethod\""},
        {"call lamp@PlayProbe update", 1, "looked in PlayProbe"},
        {"expect", 1, "usage: expect"},
        {"expect weather sunny", 1, "unknown expectation \"weather\""},
        {"expect pref level001.state two", 1, "VALUE must be a whole number"},
        {"expect log \"open", 1, "unterminated"},
        {"pref Sound", 1, "usage: pref KEY VALUE"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> errors;
        EXPECT_FALSE(Playscript::parse(c.text, "t.play", errors)) << c.text;
        // An assertion that stops the test, because the next lines read errors[0].
        ASSERT_EQ(errors.size(), 1u) << c.text;
        // rfind with position 0 can match at the start alone, so this is a "begins with" test.
        EXPECT_EQ(errors[0].rfind("t.play:" + std::to_string(c.line) + ": ", 0), 0u) << errors[0];
        EXPECT_NE(errors[0].find(c.says), std::string::npos) << errors[0];
    }
}

TEST(PlayscriptParse, EveryFaultIsReportedAndTextsKeepTheirSpaces) {
    std::vector<std::string> errors;
    EXPECT_FALSE(Playscript::parse("jump\nwait 1\nfly", "t.play", errors));
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[1].find("t.play:3:"), std::string::npos);

    errors.clear();
    auto script = Playscript::parse("expect log level 008 has been openedOpened   # a comment\n"
                                    "expect log \"a # inside\"\n"
                                    "expect text Items/lamp@PlayProbe lamp label\n",
                                    "t.play", errors);
    ASSERT_TRUE(script) << errors.front();
    ASSERT_EQ(script->commands().size(), 3u);
    // The comment and the spaces before it are cut off, while the spaces between the words stay.
    EXPECT_EQ(script->commands()[0].tail, "level 008 has been openedOpened");
    // Inside quotes a # is plain text, and the quotes themselves are not part of the tail.
    EXPECT_EQ(script->commands()[1].tail, "a # inside");
    EXPECT_EQ(script->commands()[2].tail, "lamp label");
    EXPECT_EQ(script->commands()[2].line, 3);
}

// One script whose order matters: the log keeps its lines, so "nolog box down" has to come before
// the swipe that presses box, and "door closed" before the ping that opens it.
TEST_F(PlayscriptRun, TapDragCallAndExpectationsPass) {
    // A check returns nothing when it passes and otherwise the state it found. Before the ping,
    // "closed" gives false == false and passes, while "open" would give back "closed".
    checks["door"] = [](Game& g, const std::string& arg) -> std::optional<std::string> {
        bool open = g.log().contains("ping lamp");
        if ((arg == "open") == open) return std::nullopt;
        return std::string(open ? "open" : "closed");
    };
    Playscript::Result r = play(R"(
# a tiny room
expect door closed
tap Items/lamp
expect log lamp down
expect log lamp up here
expect nolog box down
drag lamp box 0.2
expect log lamp drag
expect log lamp up elsewhere
swipe box+5,5 -200 0
expect log box down
call Items/lamp ping
expect door open
call lamp@PlayProbe setCount 7
expect log count 7
call box say hello there
expect log say hello there
call lamp place 360,600
expect log place 360 600
expect active Items/lamp
expect inactive Items/switch
expect text lamp "lamp label"
expect scene Room
pref Sound 0
expect pref Sound 0
key ctrl+t
expect log lamp ctrl+t
tilt 0 0 -1
expect log lamp lying flat
wait 0.5
frames 3
tap 10,10
)");
    EXPECT_TRUE(r.ok()) << r.message;
}

// These scripts parse but fail while running. They share one game, so their order counts: the
// first case needs a log without "lamp down", and the second one's tap puts it there.
TEST_F(PlayscriptRun, FailuresNameFileLineExpectedAndFound) {
    struct Case {
        const char* script;
        const char* says;
    } cases[] = {
        {"frames 1\nexpect log lamp down", "room.play:2: expected a log line containing \"lamp down\", found none"},
        {"tap lamp\nexpect nolog lamp", "room.play:2: expected no log line containing \"lamp\", found \"lamp down\""},
        {"expect active switch", "room.play:1: expected Items/switch active, found it inactive"},
        {"expect inactive Items/lamp", "found it active"},
        {"expect text lamp dark", "expected text \"dark\" on Items/lamp, found \"lamp label\""},
        {"expect scene Level001", "expected scene \"Level001\", found \"Room\""},
        {"expect pref Music 1", "expected pref Music = 1, found no value"},
        {"tap Items/switch", "room.play:1: tap Items/switch: object \"Items/switch\" is inactive"},
        {"tap nobody", "no object named \"nobody\""},
        {"tap @PlayProbe", "2 objects carry PlayProbe"},
        {"drag lamp Items/ghost", "drag to Items/ghost: no object at path"},
        {"up", "finger 0 is not down"},
        {"down lamp 1", "needs touch input"},
        {"call box2 ping", "no enabled component of box2 has a method \"ping\""},
        {"call lamp setCount many", "call PlayProbe.setCount: \"many\" is not a whole number"},
        {"scene Nowhere", "no scene named \"Nowhere\""},
    };
    for (const auto& c : cases) {
        Playscript::Result r = play(c.script);
        EXPECT_EQ(r.exitCode, 1) << c.script << "\n" << r.message;
        EXPECT_NE(r.message.find(c.says), std::string::npos) << c.script << "\n" << r.message;
    }
}

// The ids 2 and 5 match no position in a list of two touches, and the fingers lift in the opposite
// order, so mixing up id and index would show.
TEST_F(PlayscriptRun, TouchModeDrivesFingersById) {
    // Has to come before play(): on a desktop input "down" with a finger other than 0 fails, and
    // the probe would read the mouse instead of touches.
    input->setDesktopMode(false);
    Playscript::Result r = play(R"(
down lamp 2
down box 5
up 5
up 2
expect log lamp finger 2 down
expect log box finger 5 down
expect log box finger 5 up
expect log lamp finger 2 up
)");
    EXPECT_TRUE(r.ok()) << r.message;
}

// A game that cannot be driven at all ends with 2, like a script that does not parse, and not with
// the 1 of a failed expectation.
TEST_F(PlayscriptRun, AGameWithoutInputIsASetupFault) {
    Game bare;
    std::vector<std::string> errors;
    auto script = Playscript::parse("frames 1", "bare.play", errors);
    ASSERT_TRUE(script);
    EXPECT_EQ(script->run(bare).exitCode, 2);
    // The fixture's game is made the current one before bare goes away at the end of this test.
    game.makeCurrent();
}

TEST_F(PlayscriptRun, MonkeyRepeatsItsRunForASeedAndMixesEvents) {
    // The runs follow each other in one game, so equal traces for seed 7 also show that the choice
    // of events does not hang on what the previous run left behind.
    auto trace = [&](uint32_t seed) {
        std::vector<std::string> commands;
        Monkey m(seed, 60);
        m.setTrace([&](const std::string& c) { commands.push_back(c); });
        EXPECT_EQ(m.run(game).events, 60);
        return commands;
    };
    auto a = trace(7);
    auto b = trace(7);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, trace(8));
    // Counts how many of the five verbs occur at least once, each adding 0 or 1. Four are enough,
    // as 60 random events need not hit all five.
    int kinds = 0;
    for (const char* verb : {"tap ", "drag ", "swipe ", "key ", "tilt "})
        kinds += std::any_of(a.begin(), a.end(), [&](const std::string& c) { return c.rfind(verb, 0) == 0; });
    EXPECT_GE(kinds, 4);

    // A seed alone gets the default number of events and "42:9" gets nine. An empty count, a count
    // of zero, a negative seed, a third part and a seed too big for 32 bits are refused.
    EXPECT_EQ(Monkey::fromText("42")->events(), Monkey::kDefaultEvents);
    EXPECT_EQ(Monkey::fromText("42:9")->events(), 9);
    for (const char* bad : {"", "x", "4:", "4:0", "-1", "4:2:1", "99999999999"}) EXPECT_FALSE(Monkey::fromText(bad)) << bad;
}

TEST_F(PlayscriptRun, MonkeyPlaysOnAfterTheGameQuits) {
    game.quit();
    EXPECT_EQ(Monkey(3, 20).run(game).events, 20);
}

}  // namespace
}  // namespace kh
