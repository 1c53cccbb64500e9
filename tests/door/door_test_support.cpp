/*
 * Sets up an engine over the door tests' levels and implements the fixture's ways to drive it:
 * advancing frames, loading a scene from a file or from text, running a playscript and searching
 * the log. Both ways of opening a scene run two frames before they return. The log helpers search
 * the whole history, so a count is not limited to the latest playscript.
 */
#include "tests/door/door_test_support.h"

#include <cmath>

#include "app/play_checks.h"
#include "engine/backend/headless/playscript.h"
#include "game/shell/exit.h"
#include "game/shell/progress_manager.h"

namespace kh::door_test {

namespace {
ContentPaths doorData() {
    std::string src = KH_SOURCE_DIR;
    return {src + "/data", src + "/tests/door/data/levels"};
}
}  // namespace

LevelTest::LevelTest() {
    setup = std::make_unique<EngineSetup>(options, true, doorData());
    checks = gamePlayChecks();
    // `expect near A B`: objects A and B stand within 0.05 world units of each other in x, y.
    checks["near"] = [](Game& game, const std::string& arg) -> std::optional<std::string> {
        auto space = arg.find(' ');
        SceneObject* a = game.findIncludingInactive(arg.substr(0, space));
        // Without a space the first substr takes the whole argument and b stays null, so a badly
        // written step fails with the message below.
        SceneObject* b = space == std::string::npos ? nullptr : game.findIncludingInactive(arg.substr(space + 1));
        if (!a || !b) return "expect near A B: no such objects in \"" + arg + "\"";
        Vec3 d = a->position() - b->position();
        // A check returns nullopt when it holds and the text of the failure when it does not.
        if (std::abs(d.x) < 0.05f && std::abs(d.y) < 0.05f) return std::nullopt;
        return a->name() + " is " + std::to_string(d.x) + ", " + std::to_string(d.y) + " from " + b->name();
    };
}

void LevelTest::frames(int n) {
    // The step is fixed, so 60 frames are one second of game time however fast the machine is.
    for (int i = 0; i < n; ++i) game().frame(1.0f / 60);
}

void LevelTest::open(const std::string& scene) {
    // A failed ASSERT returns from this helper and not from the test that called it.
    ASSERT_TRUE(game().loadSceneNow(scene)) << scene;
    frames(2);
}

void LevelTest::openText(const std::string& sceneName, const std::string& text) {
    // The name is set before the text is built, so it is in place for whatever the objects do
    // while they load.
    game().setActiveSceneName(sceneName);
    auto errors = setup->scenes().loadText(game(), text, sceneName + ".scene");
    ASSERT_TRUE(errors.empty()) << errors[0];
    frames(2);
}

void LevelTest::play(const std::string& text) {
    std::vector<std::string> errors;
    auto script = Playscript::parse(text, "door.play", errors, checks);
    ASSERT_TRUE(script) << (errors.empty() ? "" : errors[0]);
    auto result = script->run(game());
    EXPECT_TRUE(result.ok()) << result.message;
}

int LevelTest::count(std::string_view text) const {
    // Counts lines, not occurrences: a line that contains the text twice adds one.
    int n = 0;
    for (auto& l : setup->game().log().history())
        if (l.find(text) != std::string::npos) ++n;
    return n;
}

int LevelTest::firstLine(std::string_view text) const {
    const auto& history = setup->game().log().history();
    for (size_t i = 0; i < history.size(); ++i)
        if (history[i].find(text) != std::string::npos) return int(i);
    return -1;
}

SceneObject* LevelTest::obj(const std::string& nameOrPath) { return game().findIncludingInactive(nameOrPath); }

// -1 stands for a key that has not been written, which keeps it apart from a stored 0.
int LevelTest::pref(const std::string& key) { return prefs().getInt(key, -1); }

}  // namespace kh::door_test
