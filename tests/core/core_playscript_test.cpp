// The core through the headless runner and a playscript: lifecycle order, named messages,
// event lists, delayed calls with cancel and time scale 0, tweens (the 0 → 300 degree rule and
// replacement), clone naming, end-of-frame destruction and template instances with overrides.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/engine_setup.h"
#include "engine/backend/headless/playscript.h"
#include "engine/core/core.h"
#include "engine/tween/tweens.h"

namespace kh {

// Logs what happens to it as "<label> <what>", and offers by-name steps for the script.
class CoreProbe : public Component {
public:
    std::string label;
    ObjectRef partner;
    EventList onPing;

    // The label leads every line, so the script can tell which object spoke, as in "expect log a
    // later".
    void note(std::string what) { logLine(label + " " + what); }
    void ping() {
        // The probe's own line is written before the listeners run, so it precedes whatever they
        // log.
        note("ping");
        onPing.invoke();
    }
    void later() { note("later"); }
    // The call is made by name, so "later" has to be among the methods registered in describe().
    void scheduleLater() { invoke("later", 0.5f); }
    void cancelAll() { cancelInvoke(); }
    void pauseTime() { game().clock().setTimeScale(0); }
    void resumeTime() { game().clock().setTimeScale(1); }
    void turnTo300() { tweenRotation(object(), {0, 0, 300}, 1.0f).onFinished([this] { note("turned"); }); }
    // Rounds to whole degrees so that the script can compare plain text; 149.7 is reported as 150.
    void reportAngle() { note("angle " + std::to_string(int(std::lround(object().localRotation().z)))); }
    void moveFar() { tweenPosition(object(), {5, 0, 0}, 1.0f).onFinished([this] { note("reached far"); }); }
    void moveNear() { tweenPosition(object(), {1, 0, 0}, 0.5f).onFinished([this] { note("reached near"); }); }
    // Reports tenths as a whole number: a position of 1.0 reads "x 10".
    void reportX() { note("x " + std::to_string(int(std::lround(object().localPosition().x * 10)))); }
    void fadeOut() { tweenAlpha(object(), 0, 0); }
    void cloneMe() { note("cloned as " + game().clone(object())->name()); }
    void destroyMe() {
        game().destroy(&object());
        // destroy() only marks the object. Its id still resolves until the frame ends, which is
        // also why this method can go on using the object after the call.
        note(game().resolve(object().id()) ? "still here this frame" : "gone at once");
    }
    void reportPartner() { note("partner " + (partner ? partner->path() : std::string("none"))); }

    // Registers the names by which scenes and the script reach this component. The message
    // "OnPoke" leads to ping() as well, so the script's two calls "OnPoke" and "ping" run the same
    // code.
    static void describe(TypeBuilder<CoreProbe>& t) {
        t.field("label", &CoreProbe::label).field("partner", &CoreProbe::partner).field("onPing", &CoreProbe::onPing);
        t.method("note", &CoreProbe::note).method("ping", &CoreProbe::ping).method("later", &CoreProbe::later);
        t.method("scheduleLater", &CoreProbe::scheduleLater).method("cancelAll", &CoreProbe::cancelAll);
        t.method("pauseTime", &CoreProbe::pauseTime).method("resumeTime", &CoreProbe::resumeTime);
        t.method("turnTo300", &CoreProbe::turnTo300).method("reportAngle", &CoreProbe::reportAngle);
        t.method("moveFar", &CoreProbe::moveFar).method("moveNear", &CoreProbe::moveNear);
        t.method("reportX", &CoreProbe::reportX).method("fadeOut", &CoreProbe::fadeOut);
        t.method("cloneMe", &CoreProbe::cloneMe).method("destroyMe", &CoreProbe::destroyMe);
        t.method("reportPartner", &CoreProbe::reportPartner);
        t.message("OnPoke", &CoreProbe::ping);
    }

protected:
    void onCreate() override { note("create"); }
    void onEnable() override { note("enable"); }
    void onStart() override { note("start"); }
    void onDestroy() override { note("destroy"); }
};
KH_COMPONENT(CoreProbe)

TEST(CorePlayscript, TheCoreBehavesAsAPlayerSeesIt) {
    // The path starts from the source directory fixed at build time, so the test does not depend
    // on where it is run from.
    std::string dir = std::string(KH_SOURCE_DIR) + "/tests/core/data";
    Options options;
    EngineSetup setup(options, true, ContentPaths{dir, dir + "/levels"});
    Game& game = setup.game();
    ASSERT_TRUE(game.loadSceneNow("CoreRoom"));
    // The waits are chosen around the durations. The delayed call is due after 0.5 s: 0.3 s pass
    // before the pause and 0.3 s after it. The turn is read halfway through its 1 s, where the
    // shorter way round would show -30 and not 150. The second move takes 0.5 s and is given 0.6
    // s, and the first must stay silent because it was replaced.
    const char* text = R"(
frames 1
# named messages and event lists (a one-shot call runs once)
call a OnPoke
call a ping
expect log b pinged by a
# delayed calls follow game time, stop at time scale 0 and can be cancelled
call a scheduleLater
wait 0.3
expect nolog a later
call a pauseTime
wait 1
expect nolog a later
call a resumeTime
wait 0.3
expect log a later
call b scheduleLater
call b cancelAll
wait 1
expect nolog b later
# rotation tween: 0 to 300 degrees turns through 300, halfway is 150
call b turnTo300
wait 0.5
call b reportAngle
expect log b angle 150
wait 0.6
expect log b turned
# a new position tween replaces the running one: only the new one finishes
call a moveFar
wait 0.2
call a moveNear
wait 0.6
expect log a reached near
expect nolog a reached far
call a reportX
expect log a x 10
# clones and end-of-frame destruction
call b cloneMe
expect log b cloned as b(Clone)
call b destroyMe
expect log b still here this frame
frames 1
expect log b destroy
# the template copy: references inside it point into the copy; the override took
call "desk lamp" reportPartner
expect log desk partner desk lamp/bulb
)";
    std::vector<std::string> errors;
    auto script = Playscript::parse(text, "core.play", errors);
    // A script that fails to parse gives an empty result and its reasons in errors, so the test
    // stops here before using it.
    ASSERT_TRUE(script) << errors.front();
    auto result = script->run(game);
    EXPECT_TRUE(result.ok()) << result.message;

    // Everything of the loaded scene was created before anything was enabled or started.
    const auto& log = game.log().history();
    // Gives the index of a line's first appearance, or the log's size if it is absent, so a
    // missing "create" line makes the comparison below fail.
    auto first = [&](const std::string& line) { return std::find(log.begin(), log.end(), line) - log.begin(); };
    // The latest of the four creations must still come before the first object is enabled.
    auto lastCreate = std::max({first("a create"), first("b create"), first("desk create"), first("bulb create")});
    EXPECT_LT(lastCreate, first("a enable"));
    EXPECT_LT(first("b enable"), first("a start"));
    EXPECT_EQ(std::count(log.begin(), log.end(), "b once only"), 1) << "the one-shot call ran once";
    // Two pings reach the lasting listener twice, while the one-shot entry counted above was used
    // up by the first.
    EXPECT_EQ(std::count(log.begin(), log.end(), "b pinged by a"), 2);
}

}  // namespace kh
