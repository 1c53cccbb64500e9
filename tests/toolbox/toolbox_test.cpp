// The in-level toolbox on the real level furniture: the settings button's open, pause and
// close, the door title, and restart / skip / back to the menu from a running or paused level.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "app/engine_setup.h"
#include "app/play_checks.h"
#include "engine/audio/audio_system.h"
#include "engine/backend/headless/playscript.h"
#include "engine/core/core.h"
#include "engine/input/screen_mapping.h"
#include "engine/render/camera.h"
#include "engine/render/label.h"
#include "engine/tween/tween_position.h"
#include "game/ads/ads_manager.h"
#include "game/ads/install_ads.h"
#include "game/ads/scripted_ad_network.h"
#include "game/shell/extra_manager.h"
#include "game/shell/progress_manager.h"
#include "game/shell/scenes_manager.h"
#include "game/ui/button_back.h"
#include "game/ui/settings.h"
#include "game/ui/toolbox_menu.h"

namespace kh {
namespace {

namespace fs = std::filesystem;

// The game's own templates, sounds and texts, with this folder's scenes and levels.
fs::path toolboxDataDir() { return fs::temp_directory_path() / ("kh_toolbox_data_" + std::to_string(::getpid())); }

ContentPaths toolboxData() {
    const fs::path source = KH_SOURCE_DIR;
    const fs::path data = toolboxDataDir();
    fs::create_directories(data);
    for (const char* sub : {"templates", "sounds", "text"}) {
        std::error_code ec;
        if (!fs::exists(data / sub)) fs::create_directory_symlink(source / "data" / sub, data / sub, ec);
    }
    std::error_code ec;
    if (!fs::exists(data / "scenes")) fs::create_directory_symlink(source / "tests/toolbox/data/scenes", data / "scenes", ec);
    return {data, source / "tests/toolbox/levels"};
}

class ToolboxTest : public ::testing::Test {
protected:
    ToolboxTest() {
        setup = std::make_unique<EngineSetup>(options, true, toolboxData());
        installAds(game(), "scripted");
    }
    ~ToolboxTest() override {
        setup.reset();
        std::error_code ec;
        fs::remove_all(toolboxDataDir(), ec);  // the links only, not what they point at
    }
    Game& game() { return setup->game(); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) game().frame(1.0f / 60);
    }
    void openLevel(int id) {
        auto name = ScenesManager::Instance()->getLevelById(id);
        ASSERT_TRUE(name);
        bool loaded = game().loadSceneNow(*name);
        std::string lines;
        for (const auto& l : game().log().history()) lines += l + "\n";
        ASSERT_TRUE(loaded) << *name << "\n" << lines;
        frames(2);
    }
    void play(const std::string& text) {
        std::vector<std::string> errors;
        auto script = Playscript::parse(text, "toolbox.play", errors, gamePlayChecks());
        ASSERT_TRUE(script) << (errors.empty() ? "" : errors[0]);
        auto result = script->run(game());
        EXPECT_TRUE(result.ok()) << result.message;
    }
    // Runs a button's click by name, as the interface toolkit does.
    void click(const char* name) {
        SceneObject* o = game().find(name);
        ASSERT_NE(o, nullptr) << name;
        o->sendMessage("OnClick");
    }
    Settings* settings() { return game().findComponent<Settings>(); }
    float timeScale() { return game().clock().timeScale(); }
    float volume() { return game().subsystem<AudioSystem>()->masterVolume(); }

    Options options;
    std::unique_ptr<EngineSetup> setup;
};

TEST_F(ToolboxTest, OpenPausesAfterHalfASecondAndTapsWhileItMovesAreIgnored) {
    openLevel(1);
    ASSERT_NE(settings(), nullptr);
    play("tap settingsButton\nwait 0.25");
    EXPECT_TRUE(settings()->isMenuShowing);
    EXPECT_FALSE(settings()->buttonActive);
    EXPECT_EQ(timeScale(), 1);  // not yet
    play("tap settingsButton\nwait 0.35");
    EXPECT_TRUE(settings()->isMenuShowing);  // the second tap was ignored
    EXPECT_EQ(timeScale(), 0);
    EXPECT_EQ(volume(), 0);
    EXPECT_TRUE(settings()->buttonActive);
    play("wait 1");
    EXPECT_NEAR(game().find("main_menu")->localPosition().y, 1.2f, 0.01f);  // the panel dropped in

    // Closing: the clock runs at once, the sound comes back, taps wait a second.
    play("tap settingsButton\nframes 2");
    EXPECT_FALSE(settings()->isMenuShowing);
    EXPECT_EQ(timeScale(), 1);
    EXPECT_EQ(volume(), 1);
    play("tap settingsButton\nwait 1.1");
    EXPECT_FALSE(settings()->isMenuShowing);
    EXPECT_TRUE(settings()->buttonActive);
    EXPECT_NEAR(game().find("main_menu")->localPosition().y, 7.9f, 0.01f);  // back above the screen
}

TEST_F(ToolboxTest, DoorTitleAndDoorNumberShowTheLevelId) {
    EXPECT_EQ(ToolboxMenu::doorTitle(7), "DOOR 07");
    EXPECT_EQ(ToolboxMenu::doorTitle(42), "DOOR 42");
    for (auto [id, text] : {std::pair{1, "DOOR 01"}, {5, "DOOR 05"}, {100, "DOOR 100"}}) {
        SCOPED_TRACE(text);
        openLevel(id);
        Label* title = game().findComponent<ToolboxMenu>()->DOOR_title.get();
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->object().name(), "title");
        EXPECT_EQ(title->text, text);
        // The inventory bar names the door in the same words.
        EXPECT_EQ(game().find("door_number")->get<Label>()->text, text);
    }
}

// Each way out of the level, from the open (paused) toolbox and from a pause still on its way.
TEST_F(ToolboxTest, RestartSkipAndMenuLeaveAPausedLevelWithTheClockRunning) {
    struct Case {
        const char* button;
        float waitAfterOpen;
        std::string scene;
    };
    const std::string level1 = *ScenesManager::Instance()->getLevelById(1);
    const std::string level2 = *ScenesManager::Instance()->getLevelById(2);
    const Case cases[] = {
        {"restartButton", 0.6f, level1}, {"skipButton", 0.6f, level2},
        {"menuButton", 0.6f, "MainMenu"},
        // Tapped before the pause took effect: the pause must not stop the way out.
        {"restartButton", 0.45f, level1}, {"skipButton", 0.45f, level2},
        {"menuButton", 0.45f, "MainMenu"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " after " + std::to_string(c.waitAfterOpen));
        openLevel(1);
        game().log().clearHistory();
        play("tap settingsButton\nwait " + std::to_string(c.waitAfterOpen));
        // Called by name as the button's click does: the panel may still be on its way in.
        click(c.button);
        play("wait 0.6\nframes 2");
        EXPECT_EQ(game().activeSceneName(), c.scene);
        EXPECT_EQ(timeScale(), 1);
        EXPECT_EQ(volume(), 1);
    }
}

TEST_F(ToolboxTest, ButtonsOnTheOpenPanelAnswerTaps) {
    openLevel(1);
    play("tap settingsButton\nwait 1\ntap menuButton\nwait 0.6\nexpect scene MainMenu");
    EXPECT_EQ(timeScale(), 1);
}

TEST_F(ToolboxTest, SkipMakesTheNextLevelAvailableButLeavesAnOpenedOneAlone) {
    openLevel(1);
    click("skipButton");
    play("wait 0.6");
    // The progress manager is made anew in each scene.
    EXPECT_EQ(ProgressManager::Instance()->getLevelState(2), ProgressManager::LevelState::Available);
    EXPECT_EQ(ProgressManager::Instance()->getLevelState(1), ProgressManager::LevelState::Closed);  // the skipped one

    ProgressManager::Instance()->setLevelState(2, ProgressManager::LevelState::Opened);
    openLevel(1);
    click("skipButton");
    play("wait 0.6");
    EXPECT_EQ(ProgressManager::Instance()->getLevelState(2), ProgressManager::LevelState::Opened);
}

TEST_F(ToolboxTest, SkippingTheLastLevelLeadsToTheMainMenu) {
    openLevel(100);
    click("skipButton");
    play("wait 0.6\nexpect scene MainMenu");
    EXPECT_FALSE(prefs().hasKey(ProgressManager::levelKey(101)));
}

TEST_F(ToolboxTest, SkipShowsAnInterstitialAtOnce) {
    openLevel(1);
    AdsManager::Instance();
    frames(1);
    auto* primary = ScriptedAdNetwork::primaryOf(game());
    ASSERT_NE(primary, nullptr);
    primary->latest(AdKind::Interstitial)->deliverLoaded();
    frames(1);
    click("skipButton");
    EXPECT_EQ(primary->latest(AdKind::Interstitial)->showCount(), 1);
}

TEST_F(ToolboxTest, AnOpenedDoorAsksForAnInterstitialOneAndAHalfSecondsLater) {
    openLevel(1);
    auto* primary = ScriptedAdNetwork::primaryOf(game());
    auto* secondary = ScriptedAdNetwork::secondaryOf(game());
    ASSERT_NE(primary, nullptr);
    secondary->latest(AdKind::Interstitial)->deliverLoaded();  // only the second network has one
    frames(1);
    play("tap Exit\nframes 1\nexpect door open\nwait 1.4");
    EXPECT_EQ(secondary->latest(AdKind::Interstitial)->showCount(), 0);
    play("wait 0.2");
    EXPECT_EQ(secondary->latest(AdKind::Interstitial)->showCount(), 1);
    EXPECT_EQ(primary->latest(AdKind::Interstitial)->showCount(), 0);
}

TEST_F(ToolboxTest, BackKeyAndBackButtonLeaveForTheMainMenu) {
    openLevel(2);  // carries ButtonBackGoMenu
    play("tap settingsButton\nwait 0.6\nkey escape\nframes 2\nexpect scene MainMenu");
    EXPECT_EQ(timeScale(), 1);

    openLevel(1);
    game().clock().setTimeScale(0);
    game().createObject("back")->add<ButtonBack>()->OnClick();
    frames(1);
    EXPECT_EQ(game().activeSceneName(), "MainMenu");
    EXPECT_EQ(timeScale(), 1);
}

TEST_F(ToolboxTest, ToolboxMenuSlidesThePanelWithTwoTweens) {
    openLevel(1);
    auto* menu = game().findComponent<ToolboxMenu>();
    ASSERT_NE(menu, nullptr);
    SceneObject* panel = game().find("main_menu");
    EXPECT_NEAR(panel->localPosition().y, 7.9f, 0.01f);  // dropped by the start offset
    const float unit = ToolboxMenu::kCanvasPixelsPerUnit;
    menu->changeStateMenu();
    play("wait 0.4");
    EXPECT_TRUE(menu->isOpen);
    EXPECT_NEAR(panel->localPosition().y, 240 / unit, 0.01f);
    menu->OnClick();
    play("wait 0.4");
    EXPECT_FALSE(menu->isOpen);
    EXPECT_NEAR(panel->localPosition().y, 790 / unit, 0.01f);
    EXPECT_TRUE(game().log().contains("OnClick"));
}

}  // namespace
}  // namespace kh

namespace kh {
namespace {

// The banner of the scripted network. Nothing loaded: the level has the whole screen. Loaded and
// shown: the level's cameras fit into the part above the banner's strip, letterboxed, and taps
// land on what is drawn there, none on the scene through the strip. A scene that hides the
// banner gets the whole screen back.
TEST_F(ToolboxTest, ALoadedBannerShowsBelowTheLevelAndTapsStillLand) {
    openLevel(1);
    auto* primary = ScriptedAdNetwork::primaryOf(game());
    ASSERT_NE(primary, nullptr);
    auto expectView = [&](Rect want) {
        for (Camera* cam : {Camera::main(game()), Camera::forLayer(game(), kInterfaceLayer)}) {
            ASSERT_NE(cam, nullptr);
            const Rect v = cam->view().viewportPx;
            EXPECT_FLOAT_EQ(v.x, want.x);
            EXPECT_FLOAT_EQ(v.y, want.y);
            EXPECT_FLOAT_EQ(v.w, want.w);
            EXPECT_FLOAT_EQ(v.h, want.h);
        }
    };
    expectView({0, 0, 720, 1200});
    EXPECT_EQ(bottomStripPx(game()), 0);

    // The network gets ready, its banner loads, and the next level asks for it as it starts.
    primary->completeInitialization();
    frames(1);
    primary->latest(AdKind::Banner)->deliverLoaded();
    frames(1);
    auto name2 = ScenesManager::Instance()->getLevelById(2);
    ASSERT_TRUE(game().loadSceneNow(*name2));
    frames(1);
    // Room is made on the scene's first frame, before the level's own components look at the screen.
    EXPECT_FLOAT_EQ(bottomStripPx(game()), 100);
    frames(1);
    ASSERT_TRUE(primary->latest(AdKind::Banner)->visible());
    EXPECT_FLOAT_EQ(bottomStripPx(game()), 100);  // a 50 dp banner
    expectView({30, 0, 660, 1100});              // the same shape, above the strip

    // The inventory bar, the lowest touch target, is drawn above the strip, and a tap where it
    // is drawn finds its slot; below it, in the strip, a tap finds nothing of the scene.
    SceneObject* slot = game().find("slot 1");
    const Vec2 at = screenMappingOf(game()).worldToScreen(slot->position());
    const float barBottom = screenMappingOf(game()).worldToScreen(game().find("Inventory")->position() - Vec3(0, 0.575f, 0)).y;
    EXPECT_GT(barBottom, 100);
    EXPECT_EQ(ExtraManager::Instance()->hit(at), slot);
    EXPECT_EQ(ExtraManager::Instance()->hit({at.x, 50}), nullptr);
    // The door's button on to the next level, near the bottom, answers a tap.
    const std::string level2 = game().activeSceneName();
    play("call LevelFurniture/Exit open\nwait 1.5\ntap LevelFurniture/Exit/exitButton\nwait 0.5");
    EXPECT_NE(game().activeSceneName(), level2);
    EXPECT_TRUE(primary->latest(AdKind::Banner)->visible());

    // A scene that hides the banner: the whole screen again.
    ASSERT_TRUE(game().loadSceneNow("NoBanner"));
    frames(2);
    EXPECT_FALSE(primary->latest(AdKind::Banner)->visible());
    EXPECT_EQ(bottomStripPx(game()), 0);
    const Rect v = Camera::main(game())->view().viewportPx;
    EXPECT_FLOAT_EQ(v.h, 1200);
}

}  // namespace
}  // namespace kh
