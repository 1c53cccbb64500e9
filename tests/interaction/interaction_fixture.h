#pragma once
// A game wired like the program (headless, desktop mouse), a scene built from text, and
// playscripts to drive it; probes that write what reaches them to the game log.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "app/engine_setup.h"
#include "engine/core/core.h"

namespace kh {

/// The receiving end of event lists and of the messages the listeners send.
class EventProbe : public Component {
public:
    void note(std::string what) { logLine("event " + what); }
    void OnShake() { logLine("OnShake " + object().name()); }
    void OnTouchListener(SceneObject* o) { logLine("OnTouchListener " + object().name() + " " + (o ? o->name() : "none")); }
    void OnItemTouch(SceneObject* o) { logLine("OnItemTouch " + object().name() + " " + (o ? o->name() : "none")); }
    void onOpenDoor() { logLine("onOpenDoor " + object().name()); }
    static void describe(TypeBuilder<EventProbe>& t);
};

/// The camera and touch engine every test scene starts with.
inline constexpr const char* kSceneBase = R"(
object "Main Camera" { position 0 0 -10; Camera { isMain true } }
object "Touch" {
  TouchEngine { particle "Touch/spark" }
  object "spark" { position 0 0 -9; ParticleBurst { preset "spark" } }
}
object "Probe" { EventProbe { } }
)";

class InteractionTest : public ::testing::Test {
protected:
    InteractionTest() : setup(std::make_unique<EngineSetup>(options, true)) {}

    Game& game() { return setup->game(); }
    /// Builds kSceneBase plus `text` and runs the first frame.
    void load(const std::string& text);
    void frames(int n);
    /// Runs a playscript; a failed step fails the test.
    void play(const std::string& script);
    /// Log lines since the start that contain `text`.
    int count(std::string_view text) const;
    /// Log lines since the start that are exactly `text`.
    int lines(std::string_view text) const;
    SceneObject& object(const char* path);
    template <class T>
    T& comp(const char* path) {
        T* c = object(path).get<T>();
        EXPECT_NE(c, nullptr) << path;
        return *c;
    }

    Options options;
    std::unique_ptr<EngineSetup> setup;
};

}  // namespace kh
