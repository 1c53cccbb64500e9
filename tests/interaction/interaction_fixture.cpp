/*
 * Builds a test scene from text, moves it on by frames or playscripts and searches what reached
 * the game log. The probe's methods are registered here under the names that scenes and messages
 * call them by. count and lines read the whole history, so their results add up over all the
 * scripts a test has run.
 */
#include "tests/interaction/interaction_fixture.h"

#include <stdexcept>

#include "engine/backend/headless/playscript.h"

namespace kh {

void EventProbe::describe(TypeBuilder<EventProbe>& t) {
    t.method("note", &EventProbe::note);
    t.message("OnShake", &EventProbe::OnShake)
        .message("OnTouchListener", &EventProbe::OnTouchListener)
        .message("OnItemTouch", &EventProbe::OnItemTouch)
        .message("onOpenDoor", &EventProbe::onOpenDoor);
}
KH_COMPONENT(EventProbe)


void InteractionTest::load(const std::string& text) {
    auto faults = setup->scenes().loadText(game(), std::string(kSceneBase) + text, "interaction.scene");
    // Leaves load before its first frame, but not the calling test: a fatal assertion ends just
    // the function it stands in.
    ASSERT_TRUE(faults.empty()) << faults.front();
    frames(1);
}

void InteractionTest::frames(int n) {
    for (int i = 0; i < n; ++i) game().frame(1.0f / 60);
}

void InteractionTest::play(const std::string& script) {
    std::vector<std::string> errors;
    auto parsed = Playscript::parse(script, "interaction.play", errors);
    ASSERT_TRUE(parsed) << (errors.empty() ? "" : errors.front());
    auto result = parsed->run(game());
    EXPECT_TRUE(result.ok()) << result.message;
}

int InteractionTest::count(std::string_view text) const {
    int n = 0;
    for (const auto& line : setup->game().log().history())
        if (line.find(text) != std::string::npos) ++n;
    return n;
}

int InteractionTest::lines(std::string_view text) const {
    int n = 0;
    for (const auto& line : setup->game().log().history())
        if (line == text) ++n;
    return n;
}

SceneObject& InteractionTest::object(const char* path) {
    // Finds switched-off objects too, so tests can look at what a switch has turned off.
    SceneObject* o = game().findIncludingInactive(path);
    if (!o) throw std::runtime_error(std::string("no object ") + path);  // gtest reports it as a failure
    return *o;
}

}  // namespace kh
