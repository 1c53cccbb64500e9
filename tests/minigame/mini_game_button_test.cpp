// The close-up button as scenes carry it: a touch-down on it opens the close-up in place, hides
// what it should, tells the object that must know, and switches the button off.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "app/engine_setup.h"
#include "engine/backend/headless/playscript.h"
#include "engine/core/core.h"
#include "engine/physics/box_collider.h"
#include "game/interaction/mini_game_button.h"

namespace kh {
namespace {

/// Writes every "onScaleGame" it receives to the log.
class ScaleGameProbe : public Component {
public:
    void onScaleGame() { logLine("onScaleGame " + object().name()); }
    static void describe(TypeBuilder<ScaleGameProbe>& t) { t.method("onScaleGame", &ScaleGameProbe::onScaleGame); }
};

constexpr const char* kBase = R"(
object "Main Camera" { position 0 0 -10; Camera { isMain true } }
object "Touch" { TouchEngine { } }
object "board" { position 0 3 0; BoxCollider { size 1 1 } }
object "closeUp" { active false; position 2 -3 -4; scale 0.2 0.2 1 }
object "cover" { }
object "listener" { ScaleGameProbe { } }
object "silent" { }
)";

class MiniGameButtonTest : public ::testing::Test {
protected:
    MiniGameButtonTest() : setup(std::make_unique<EngineSetup>(options, true)) {}

    void load(const std::string& button) {
        auto faults = setup->scenes().loadText(game(), std::string(kBase) + button, "minigame.scene");
        ASSERT_TRUE(faults.empty()) << faults.front();
        game().frame(1.0f / 60);
    }
    void play(const std::string& script) {
        std::vector<std::string> errors;
        auto parsed = Playscript::parse(script, "minigame.play", errors);
        ASSERT_TRUE(parsed) << (errors.empty() ? "" : errors.front());
        auto result = parsed->run(game());
        EXPECT_TRUE(result.ok()) << result.message;
    }
    int count(std::string_view text) const {
        int n = 0;
        for (const auto& line : setup->game().log().history())
            if (line.find(text) != std::string::npos) ++n;
        return n;
    }
    Game& game() { return setup->game(); }
    SceneObject& object(const char* path) { return *game().findIncludingInactive(path); }

    Options options;
    std::unique_ptr<EngineSetup> setup;
};

TEST_F(MiniGameButtonTest, TouchDownOpensTheCloseUpOnce) {
    load(R"(object "button" { position 0 -1 0; BoxCollider { size 1 1 }; AudioSource { clip "click" }
      MiniGameButton { miniGame "closeUp"; deleteObj "cover"; notifyObject "listener"; gamePosition 0.5 1 7; gameScale 1.5 1.5 1 } })");
    play("down button\nup\nwait 0.4");

    SceneObject& closeUp = object("closeUp");
    EXPECT_TRUE(closeUp.activeSelf());
    // It grows into place and keeps its own depth (gamePosition's z is not used).
    EXPECT_NEAR(closeUp.position().x, 0.5f, 1e-4f);
    EXPECT_NEAR(closeUp.position().y, 1.0f, 1e-4f);
    EXPECT_NEAR(closeUp.position().z, -4.0f, 1e-4f);
    EXPECT_NEAR(closeUp.localScale().x, 1.5f, 1e-4f);
    EXPECT_NEAR(closeUp.localScale().y, 1.5f, 1e-4f);
    EXPECT_FALSE(object("cover").activeSelf());
    EXPECT_FALSE(object("button").get<BoxCollider>()->colliderEnabled());
    EXPECT_EQ(count("onScaleGame listener"), 1);
    EXPECT_EQ(count("AudioSource missing"), 0);

    // Switched off: a second touch reaches nothing and tells nobody again.
    play("down button\nup\nwait 0.1");
    EXPECT_EQ(count("onScaleGame listener"), 1);
}

TEST_F(MiniGameButtonTest, NotifyObjectWithoutReceiverIsLoggedAndTheRestGoesOn) {
    load(R"(object "button" { position 0 -1 0; BoxCollider { size 1 1 }; AudioSource { clip "click" }
      MiniGameButton { miniGame "closeUp"; notifyObject "silent"; gamePosition 0 0 0 } })");
    play("down button\nup\nwait 0.4");
    EXPECT_EQ(count("MiniGameButton: silent has no receiver of onScaleGame"), 1);
    EXPECT_TRUE(object("closeUp").activeSelf());
    EXPECT_NEAR(object("closeUp").position().y, 0.0f, 1e-4f);
    EXPECT_TRUE(object("cover").activeSelf());  // no deleteObj set: nothing hidden
}

TEST_F(MiniGameButtonTest, NothingSetStillSwitchesTheButtonOff) {
    load(R"(object "button" { position 0 -1 0; BoxCollider { size 1 1 }; MiniGameButton { } })");
    play("down button\nup\nwait 0.1");
    EXPECT_FALSE(object("button").get<BoxCollider>()->colliderEnabled());
    EXPECT_FALSE(object("closeUp").activeSelf());
    // No sound source: the missing sound is reported, nothing else happens.
    EXPECT_EQ(count("AudioSource missing on button"), 1);
    EXPECT_EQ(count("onScaleGame"), 0);
}

}  // namespace

KH_COMPONENT(ScaleGameProbe)

}  // namespace kh
