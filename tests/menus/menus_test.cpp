// The main menu on its real scene (level selection, continue, panels, Back key), the hints on
// the real level furniture with the scripted advert network, the code keyboard template, the
// language versions and the hint text resources.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "app/engine_setup.h"
#include "engine/backend/headless/playscript.h"
#include "engine/core/core.h"
#include "engine/device/data_dir.h"
#include "engine/device/language.h"
#include "engine/device/pref_store.h"
#include "engine/device/text_resources.h"
#include "engine/device/url_opener.h"
#include "engine/input/input.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/box_collider.h"
#include "engine/render/label.h"
#include "game/ads/ads_manager.h"
#include "game/ads/scripted_ad_network.h"
#include "game/shell/audio_manager.h"
#include "game/shell/game_manager.h"
#include "game/shell/progress_manager.h"
#include "game/shell/scenes_manager.h"
#include "game/ui/button_continue.h"
#include "game/ui/hint_texts.h"
#include "game/ui/keyboard_engine.h"
#include "game/ui/keyboard_solution_listener.h"
#include "game/ui/language_selector_menu.h"
#include "game/ui/level_button.h"
#include "game/ui/level_select_menu_buttons.h"
#include "game/ui/levels_help.h"

namespace kh {
namespace {

namespace fs = std::filesystem;
// Set when the tests are built, so the data is found from whatever folder they are started in.
const fs::path kSource = KH_SOURCE_DIR;
const fs::path kHere = kSource / "tests" / "menus";

// Holds one run of the engine without a window. Tests drive it frame by frame, by playscript lines
// or by calling components directly, then read the scene objects and the singletons.
class MenusTest : public ::testing::Test {
protected:
    MenusTest() { start(); }
    // The override is set through a free function and outlives the fixture, so without this call
    // the next test would begin in this one's language.
    ~MenusTest() override { clearLanguageOverride(); }

    /// A fresh program run: the real data, this folder's test level.
    void start() {
        // The old run is destroyed before the new one is built. Assigning the new setup alone
        // would have both engines alive for a moment, with their managers reached through the same
        // Instance() calls.
        setup.reset();
        options.ads = "scripted";  // tests decide every advert notice
        options.adsGiven = true;
        setup = std::make_unique<EngineSetup>(options, true, ContentPaths{kSource / "data", kHere / "levels"});
        setup->installAdverts();
    }
    Game& game() { return setup->game(); }
    // Time passes only through these fixed steps of 1/60 s, so timings do not depend on the speed
    // of the machine.
    void frames(int n) {
        for (int i = 0; i < n; ++i) game().frame(1.0f / 60);
    }
    // Rounds to whole frames: 0.35 s is 21 frames and 0.2 s is 12.
    void seconds(float s) { frames(int(s * 60 + 0.5f)); }
    /// Runs playscript lines; the test fails with the script's message.
    void play(const std::string& text) {
        std::vector<std::string> errors;
        auto script = Playscript::parse(text, "menus.play", errors);
        // Stops this helper but not the test that called it, so the lines after a failed play()
        // still run.
        ASSERT_TRUE(script) << (errors.empty() ? "" : errors.front());
        auto result = script->run(game());
        EXPECT_EQ(result.exitCode, 0) << result.message;
    }
    // The scene is loaded at once; the two frames let its components settle before a test reads
    // them.
    void openMenu() {
        game().loadSceneNow("MainMenu");
        frames(2);
    }
    // Also finds objects that are switched off, which many tests need because they check precisely
    // that. Gives null when nothing has this path.
    SceneObject* obj(const std::string& path) { return game().findIncludingInactive(path); }
    // Both numbers count from 1 and belong to the object's path, not to the level shown: stage 1,
    // index 2 is ".../stage1/level 02", which can carry level 82 when the list opens on the last
    // page.
    LevelButton* levelButton(int stage, int index) {
        char name[64];
        std::snprintf(name, sizeof name, "Canvas/LevelListPanel/stage%d/level %02d", stage, index);
        SceneObject* o = obj(name);
        return o ? o->get<LevelButton>() : nullptr;
    }
    // Reads the part's own switch, so the answer does not depend on whether its page or panel is
    // in view. The part must exist.
    bool shown(LevelButton* b, const char* part) { return b->object().child(part)->activeSelf(); }
    LevelSelectMenuButtons* selection() { return obj("Canvas/LevelListPanel")->get<LevelSelectMenuButtons>(); }

    // Declared before the setup, so it is still there while the setup is being destroyed.
    Options options;
    std::unique_ptr<EngineSetup> setup;
};

// ---- level selection -----------------------------------------------------------------------

TEST_F(MenusTest, AFreshStoreOpensOnStageZeroWithOnlyLevelOneAvailable) {
    openMenu();
    play("tap levelsButton\nwait 0.3\n");
    EXPECT_EQ(GameManager::Instance()->getCurrentStage(), 0);
    // The two panels have changed places: the list slid in to 0 while the main buttons went out to
    // -500.
    EXPECT_NEAR(obj("Canvas/LevelListPanel")->localPosition().x, 0, 1e-3);
    EXPECT_NEAR(obj("Canvas/main_buttons")->localPosition().x, -500, 1e-3);

    LevelButton* first = levelButton(1, 1);
    EXPECT_EQ(first->LevelNumberLabel->text, "001");
    EXPECT_EQ(ProgressManager::Instance()->getLevelState(1), ProgressManager::LevelState::Available);
    // An available level carries neither mark: "closed" is for levels not reached yet, "opened"
    // for those with the Opened state.
    EXPECT_FALSE(shown(first, "closed"));
    EXPECT_FALSE(shown(first, "opened"));
    for (int i = 2; i <= 20; ++i) {
        LevelButton* b = levelButton(1, i);
        EXPECT_TRUE(shown(b, "closed")) << i;
        EXPECT_FALSE(shown(b, "wait")) << i;
        EXPECT_EQ(b->currentNumber, i);
    }

    // A closed level does nothing; an available one opens and becomes the last level.
    levelButton(1, 2)->OnClick();
    frames(1);
    EXPECT_EQ(game().activeSceneName(), "MainMenu");
    // The expected scene is asked of the catalogue, because a level's id is its place in the play
    // order and not the number in its scene name.
    play("tap \"Canvas/LevelListPanel/stage1/level 01\"\nframes 2\nexpect scene " +
         *ScenesManager::Instance()->getLevelById(1) + "\n");
}

TEST_F(MenusTest, ButtonStatesFollowTheStore) {
    using State = ProgressManager::LevelState;
    openMenu();
    ProgressManager::Instance()->setLevelState(3, State::Opened);
    ProgressManager::Instance()->setLevelState(4, State::Available);
    // One button is given the ids in turn, which saves paging to each level. Level 5 has no stored
    // state and must show as closed.
    LevelButton* b = levelButton(1, 1);
    const struct {
        int id;
        bool opened, closed;
    } cases[] = {{3, true, false}, {4, false, false}, {5, false, true}};
    for (const auto& c : cases) {
        b->setLevelNumber(c.id);
        EXPECT_EQ(shown(b, "opened"), c.opened) << c.id;
        EXPECT_EQ(shown(b, "closed"), c.closed) << c.id;
        EXPECT_TRUE(shown(b, "number")) << c.id;
    }
    // Past the catalogue: only "wait for updates", and a tap does nothing.
    b->setLevelNumber(101);
    // 101 is one past the last of the 100 levels.
    EXPECT_TRUE(shown(b, "wait"));
    EXPECT_FALSE(shown(b, "number") || shown(b, "opened") || shown(b, "closed"));
    b->OnClick();
    frames(1);
    EXPECT_EQ(game().activeSceneName(), "MainMenu");
    // An opened level still opens.
    b->resetButtonNameState(0, 2);
    // The button was just given stage 0, place 2. Places count from 0 here, so it stands for level
    // 0 * 20 + 2 + 1 = 3, the one stored as opened above.
    b->OnClick();
    // The last level is stored during the click itself, while the scene changes only in the next
    // frame.
    EXPECT_EQ(ProgressManager::Instance()->getLastLevel(), 3);
    frames(1);
    EXPECT_EQ(game().activeSceneName(), *ScenesManager::Instance()->getLevelById(3));
}

TEST_F(MenusTest, PagingLocksForASlideAndStopsAtBothEnds) {
    openMenu();
    auto* menu = selection();
    // The distance between neighbouring pages; it is also where the old page must end up after a
    // slide, at -400.
    EXPECT_NEAR(menu->stageDistance(), 400, 1e-3);

    menu->LeftButtonClick();  // stage 0: nothing, and no lock
    EXPECT_TRUE(menu->buttonsActive());
    EXPECT_EQ(GameManager::Instance()->getCurrentStage(), 0);

    // The page number and the new page's labels change at once. Only the movement takes time, and
    // the buttons stay locked meanwhile.
    menu->RightButtonClick();
    EXPECT_FALSE(menu->buttonsActive());
    EXPECT_EQ(menu->activeStage(), obj("Canvas/LevelListPanel/stage2")->get<Stage>());
    // Page 1 counted from 0 begins with level 1 * 20 + 1 = 21.
    EXPECT_EQ(levelButton(2, 1)->LevelNumberLabel->text, "021");
    seconds(0.2f);
    menu->RightButtonClick();  // within the 0.3 s lock: ignored
    EXPECT_EQ(GameManager::Instance()->getCurrentStage(), 1);
    // 12 frames and then 9 make 0.35 s since the click, just past the lock of 0.3 s.
    seconds(0.15f);
    EXPECT_TRUE(menu->buttonsActive());
    // The slide is over: the new page in view, the old one to the left.
    EXPECT_NEAR(obj("Canvas/LevelListPanel/stage2")->localPosition().x, 0, 1e-2);
    EXPECT_NEAR(obj("Canvas/LevelListPanel/stage1")->localPosition().x, -400, 1e-2);

    // Three pages on from page 1 is page 4, the last of five pages of 20 levels. Each wait
    // outlasts the lock, or the next click would be ignored.
    for (int i = 0; i < 3; ++i) {
        menu->RightButtonClick();
        seconds(0.35f);
    }
    EXPECT_EQ(GameManager::Instance()->getCurrentStage(), 4);
    EXPECT_EQ(menu->activeStage()->stageNumber(), 4);
    menu->RightButtonClick();  // the last stage: nothing, and no lock
    EXPECT_TRUE(menu->buttonsActive());
    EXPECT_EQ(GameManager::Instance()->getCurrentStage(), 4);

    menu->LeftButtonClick();
    seconds(0.35f);
    EXPECT_EQ(GameManager::Instance()->getCurrentStage(), 3);
    // Asked through the active page, because the page objects are reused and their names do not
    // tell which levels they show. Page 3 begins with 3 * 20 + 1 = 61.
    EXPECT_EQ(menu->activeStage()->arrButtons.front()->LevelNumberLabel->text, "061");
    // Stage paging alone plays no sound; back to the menu reloads it.
    menu->BackToMenuButton();
    frames(1);
    // The reloaded menu has its level list back at the resting place, out of view on the right.
    EXPECT_NEAR(obj("Canvas/LevelListPanel")->localPosition().x, 400, 1e-3);
}

TEST_F(MenusTest, ADamagedStoredStageIsKeptInRange) {
    // Stored before the menu opens, since the menu reads the page when it loads. The pages run
    // from 0 to 4, so 9 has to come out as 4.
    prefs().setInt("CurrentStage", 9);
    openMenu();
    EXPECT_EQ(GameManager::Instance()->getCurrentStage(), 4);
    // The list opens with its first page object whatever the stored page is, so the object stage1
    // shows level 4 * 20 + 1 = 81.
    EXPECT_EQ(levelButton(1, 1)->currentNumber, 81);
}

TEST_F(MenusTest, ContinueOpensTheLastLevelOrTheFirstStillAvailable) {
    using State = ProgressManager::LevelState;
    openMenu();
    auto* cont = obj("continueButton")->get<ButtonContinue>();
    auto* progress = ProgressManager::Instance();
    EXPECT_EQ(cont->levelToContinue(), 1);  // nothing stored
    // The last level wins without a look at its state: nothing was stored for level 12.
    progress->setLastLevel(12);
    EXPECT_EQ(cont->levelToContinue(), 12);

    // Past the last door: the first level still waiting, else the last level.
    progress->setLastLevel(101);
    // All 100 levels are opened first, so that 37 is the one level still waiting and the answer
    // cannot come from another.
    for (int id = 1; id <= 100; ++id) progress->setLevelState(id, State::Opened);
    progress->setLevelState(37, State::Available);
    EXPECT_EQ(cont->levelToContinue(), 37);
    progress->setLevelState(37, State::Opened);
    EXPECT_EQ(cont->levelToContinue(), 100);

    progress->setLastLevel(12);
    // The button itself must lead to the same level that levelToContinue() names.
    play("tap continueButton\nframes 1\nexpect scene " + *ScenesManager::Instance()->getLevelById(12) + "\n");
}

TEST_F(MenusTest, PrivacyPageFromTheLevelListAndBack) {
    openMenu();
    play("tap levelsButton\nwait 0.3\n");
    // The privacy button is on the main buttons, which are away: press it by name.
    obj("privacyButton")->sendMessage("OnClick");
    seconds(0.3f);
    // Three panels move together: the privacy page comes to 0, the level list goes back to 400 and
    // the main buttons stay away at -500.
    EXPECT_NEAR(obj("Canvas/Privaci_polici_panel")->localPosition().y, 0, 1e-3);
    EXPECT_NEAR(obj("Canvas/LevelListPanel")->localPosition().x, 400, 1e-3);
    EXPECT_NEAR(obj("Canvas/main_buttons")->localPosition().x, -500, 1e-3);
    // Back from the privacy page leads to the main buttons and not to the level list it was opened
    // from.
    play("tap \"Canvas/Privaci_polici_panel/backButton\"\nwait 0.3\n");
    EXPECT_NEAR(obj("Canvas/Privaci_polici_panel")->localPosition().y, -700, 1e-3);
    EXPECT_NEAR(obj("Canvas/main_buttons")->localPosition().x, 0, 1e-3);
}

TEST_F(MenusTest, TwoBackPressesWithinASecondQuit) {
    const struct {
        float gap;
        bool quits;
    } cases[] = {{0.5f, true}, {1.2f, false}};
    for (const auto& c : cases) {
        // A new run for each row, because a quit request is not taken back and the first row
        // leaves one behind.
        start();
        openMenu();
        Input& input = setup->input();
        // A press and its release, one frame apart. The gap is counted from the release, so the
        // presses lie about 0.52 s and 1.22 s apart, on either side of the one second limit.
        input.pushKey(Key::Escape, true);
        frames(1);
        input.pushKey(Key::Escape, false);
        seconds(c.gap);
        // The first press alone must not quit, however long the gap is.
        EXPECT_FALSE(game().quitRequested()) << c.gap;
        input.pushKey(Key::Escape, true);
        frames(1);
        input.pushKey(Key::Escape, false);
        frames(1);
        EXPECT_EQ(game().quitRequested(), c.quits) << c.gap;
    }
}

TEST_F(MenusTest, QuitButtonsEndTheGameAtOnce) {
    // The actions look their objects up when they run and not when the table is built, so they
    // find those of the run that start() creates inside the loop.
    const struct {
        const char* name;
        std::function<void()> act;
    } cases[] = {
        {"tap", [&] { obj("quit")->sendMessage("OnClick"); }},
        {"release over the collider", [&] { obj("quit")->sendMessage("OnTouchClick", Vec2{0, 0}); }},
        {"one Back press", [&] {
             game().subsystem<Input>()->pushKey(Key::Escape, true);
             frames(1);
         }},
        {"tap without an advert", [&] { obj("quitNoAds")->sendMessage("OnClick"); }},
    };
    for (const auto& c : cases) {
        start();  // a fresh run each: a quit once asked for stays asked for
        // The two objects stand in a scene of their own without the main menu, so the menu's rule
        // of two Back presses plays no part and a single press is enough.
        auto faults = setup->scenes().loadText(game(), R"(
object "quit" { BoxCollider { size 1 1 }; ExitGame { } }
object "quitNoAds" { ExitGameWithoutAds { } }
)", "quit.scene");
        ASSERT_TRUE(faults.empty()) << faults.front();
        frames(1);
        ASSERT_FALSE(game().quitRequested());
        c.act();
        // Checked with no frame in between for the messages: the request is made during the call
        // itself.
        EXPECT_TRUE(game().quitRequested()) << c.name;
    }
}

TEST_F(MenusTest, TheStageIsRememberedAcrossARestartOfTheProgram) {
    // The real program is started here, since only a separate process shows what survives a
    // restart. It is looked for one folder above the test program, and the test is skipped where
    // it was not built.
    const fs::path program = executableDir().parent_path() / "keyhole";
    if (!fs::exists(program)) GTEST_SKIP() << "no keyhole program beside the tests";
    const fs::path store = fs::temp_directory_path() / ("kh_menus_prefs_" + std::to_string(::getpid()));
    fs::remove(store);
    // Returns the program's exit code, or -1 when a signal ended it, so a crash cannot pass for an
    // expected status.
    auto run = [&](const char* script) {
        std::string command = "KH_DATA_DIR='" + (kSource / "data").string() + "' '" + program.string() +
                              "' --play '" + (kHere / "play" / script).string() + "' --prefs '" + store.string() +
                              "' >/dev/null 2>&1";
        int raw = std::system(command.c_str());
        return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    };
    // The two runs share nothing but the store file, so the second can find the page only if the
    // first wrote it there.
    EXPECT_EQ(run("page_to_stage_2.play"), 0);
    EXPECT_EQ(run("reopen_on_stage_2.play"), 0);
    fs::remove(store);
}

// The program itself on a store in trouble: the main menu's notice, in the player's language,
// and its log line name what happened.
TEST_F(MenusTest, TheMainMenuSaysWhenProgressCannotBeReadOrSaved) {
    const fs::path program = executableDir().parent_path() / "keyhole";
    if (!fs::exists(program)) GTEST_SKIP() << "no keyhole program beside the tests";
    const fs::path dir = fs::temp_directory_path() / ("kh_notice_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path out = dir / "out.txt";
    // Starts the program on the given store and returns its exit code with all it printed.
    // Standard error is sent into the same file, so log lines are found whichever stream they use.
    auto run = [&](const char* script, const fs::path& store) {
        std::string command = "KH_DATA_DIR='" + (kSource / "data").string() + "' '" + program.string() +
                              "' --lang en --scene MainMenu --play '" + (kHere / "play" / script).string() + "' --prefs '" +
                              store.string() + "' >'" + out.string() + "' 2>&1";
        int raw = std::system(command.c_str());
        std::ifstream in(out);
        std::stringstream text;
        text << in.rdbuf();
        return std::pair{WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, text.str()};
    };
    // Each row prepares its trouble just before the run and returns the store's path. The first
    // ends in the middle of a line, as after a broken write. The second puts the store below a
    // plain file, where no folder can be made; unlike removed permissions, this also stops a user
    // with full rights.
    const struct {
        const char* name;
        std::function<fs::path()> setUp;
        const char* said;
    } cases[] = {
        {"damaged, no last newline", [&] { std::ofstream(dir / "a.txt") << "Sound=1\nLevel 3"; return dir / "a.txt"; },
         "A copy of the damaged file was kept as:\n" },
        {"unwritable folder", [&] { std::ofstream(dir / "file") << "x"; return dir / "file" / "prefs.txt"; },
         "Progress cannot be saved: the folder "},
    };
    for (const auto& c : cases) {
        auto [status, text] = run("progress_notice.play", c.setUp());
        EXPECT_EQ(status, 0) << c.name << "\n" << text;
        EXPECT_NE(text.find(c.said), std::string::npos) << c.name << "\n" << text;
    }
    // The damaged copy is named where it was kept.
    {
        auto [status, text] = run("progress_notice.play", [&] {
            // A line with neither a key nor a value. The text searched for stops after
            // ".damaged-", because the rest of the copy's name is not known here.
            std::ofstream(dir / "b.txt") << "=\n";
            return dir / "b.txt";
        }());
        EXPECT_EQ(status, 0) << text;
        EXPECT_NE(text.find("kept as:\n" + (dir / "b.txt").string() + ".damaged-"), std::string::npos) << text;
    }
    // A second running copy: this test owns the store, the program gets it second.
    {
        // The store stays owned until the end of this block, so the program must be run inside it.
        PrefStore first = PrefStore::open(dir / "owned.txt");
        // Without this check a store that could not be saved for another reason might pass for the
        // case of two copies.
        ASSERT_TRUE(first.persistent());
        auto [status, text] = run("progress_notice.play", dir / "owned.txt");
        EXPECT_EQ(status, 0) << text;
        EXPECT_NE(text.find("already running in another window"), std::string::npos) << text;
    }
    // The opposite case: a store that does not exist yet is an ordinary first start and must bring
    // no notice.
    auto [status, text] = run("no_progress_notice.play", dir / "fresh.txt");
    EXPECT_EQ(status, 0) << text;
    fs::remove_all(dir);
}

TEST_F(MenusTest, WebPagesOpenOnlyPlainAddressesThroughTheOpener) {
    // A launcher that stays a moment, so that no launch is reaped before it is counted.
    std::filesystem::path launcher = std::filesystem::temp_directory_path() / "keyhole-test-launcher.sh";
    {
        std::ofstream out(launcher);
        // The stream has its own block so that the file is closed before it is run.
        out << "#!/bin/sh\nsleep 2\n";
    }
    // A newly written file is not executable, so the script could not be started without this.
    std::filesystem::permissions(launcher, std::filesystem::perms::owner_all);
    auto opener = std::make_shared<UrlOpener>(launcher.string());
    // Put in place before the first message, so the components find this opener and no browser is
    // started by the test.
    game().provide(opener);
    auto faults = setup->scenes().loadText(game(), R"(
object "page" { OpenUrlOnClick { url "https://example.org/privacy" } }
object "store" { OpenUrlOnClickForAnyPlatform { iOsUrl "https://example.org/ios"; androidUrl "https://example.org/android" } }
object "bad" { OpenUrlOnTouchDown { url "file:///etc/passwd" } }
)", "urls.scene");
    ASSERT_TRUE(faults.empty()) << faults.front();
    obj("page")->sendMessage("OnClick");
    obj("store")->sendMessage("OnClick");
    // Two launches show that both kinds of component, the plain one and the one with an address
    // per platform, reached the opener.
    EXPECT_EQ(opener->pendingLaunches(), 2u);
    obj("bad")->sendMessage("OnTouchDown", Vec2{10, 10});
    // Still the two from before: an address that starts with "file:" never gets as far as a
    // launch.
    EXPECT_EQ(opener->pendingLaunches(), 2u);  // refused, with a log line
}

// ---- language versions ---------------------------------------------------------------------

TEST_F(MenusTest, MenuTextsFollowTheSystemLanguage) {
    // Ukrainian and Belarusian share the Russian version, and a language without one of its own,
    // here "nl", falls back to English.
    const struct {
        const char* code;
        const char* version;
    } cases[] = {{"ru", "Ru"}, {"uk", "Ru"}, {"be", "Ru"}, {"fr", "Fr"}, {"tr", "Tr"}, {"de", "De"},
                 {"pt", "Pt"}, {"es", "Es"}, {"it", "It"}, {"en", "En"}, {"nl", "En"}};
    for (const auto& c : cases) {
        // Set before the menu is loaded, so its labels pick their version for this language.
        ASSERT_TRUE(setLanguageOverride(c.code));
        openMenu();
        SceneObject* label = obj("Canvas/main_buttons/continueButton/label");
        ASSERT_NE(label, nullptr);
        // Goes through every version, so the test fails when two labels show at once as well as
        // when the wanted one is missing.
        for (const char* v : {"En", "Ru", "Fr", "Tr", "De", "Pt", "Es", "It"})
            EXPECT_EQ(label->child(std::string("label ") + v)->activeSelf(), std::string(v) == c.version)
                << c.code << " " << v;
    }
}

// The toolbox's music switch in a level starts and stops the music and stores "Music"; back in
// the main menu its own switch ("Sound" 1) plays the menu music again.
TEST_F(MenusTest, TheToolboxMusicSwitchStopsAndStartsTheMusic) {
    openMenu();
    // Taken once and used across the scene changes below, because the manager's object lives on
    // while scenes come and go.
    AudioSource* music = AudioManager::Instance()->object().get<AudioSource>();
    ASSERT_NE(music, nullptr);
    ScenesManager::Instance()->changeScene("Level001");
    frames(2);
    EXPECT_FALSE(music->isPlaying());  // the level's toolbox stops the menu's music
    play("tap settingsButton\nwait 1\n");
    // The tap flips the stored value, so the order matters: off first, then on again.
    for (bool on : {false, true}) {  // a fresh store has "Music" 1: the first tap turns it off
        SCOPED_TRACE(on);
        play("tap LevelFurniture/main_menu/musicToggle\nframes 2\nexpect pref Music " + std::string(on ? "1" : "0"));
        EXPECT_EQ(music->isPlaying(), on);
    }
    play("tap LevelFurniture/main_menu/musicToggle\nframes 2\ntap LevelFurniture/main_menu/menuButton\nwait 0.5\n"
         "expect scene MainMenu\nframes 2\nexpect pref Music 0");
    // "Music" is still 0 here, so the menu cannot be following the level's switch.
    EXPECT_TRUE(music->isPlaying());
}

// A level's painted words: the player's version of the label's English text, shrunk to the
// sign; a word the texts do not know stays as it is and is a fault of the scene.
TEST_F(MenusTest, SceneWordsFollowTheLanguageAndAnUnknownWordIsAFault) {
    // The last two rows expect the text unchanged: English is the label's own text, and "nl" falls
    // back to it.
    const struct {
        const char* code;
        const char* text;
    } cases[] = {{"ru", "ШЕРИФ"}, {"uk", "ШЕРИФ"}, {"it", "SCERIFFO"}, {"en", "SHERIFF"}, {"nl", "SHERIFF"}};
    for (const auto& c : cases) {
        ASSERT_TRUE(setLanguageOverride(c.code));
        // A new run for each language, so the log searched below holds only this row's lines.
        start();
        auto faults = setup->scenes().loadText(game(), R"(
object "sign" { Label { text "SHERIFF"; fontSize 0.4 }; LocalizedText { maxWidth 1.2 } }
object "odd" { Label { text "SHERIF" }; LocalizedText { } }
)", "words.scene");
        // Loading reports nothing even for the unknown word; it shows up in the log once the
        // component has run.
        ASSERT_TRUE(faults.empty()) << faults.front();
        frames(1);
        Label* sign = obj("sign")->get<Label>();
        EXPECT_EQ(sign->text, c.text) << c.code;
        // The width limit gets 3 percent of slack because of the rounding to pixels.
        EXPECT_LE(sign->drawnSize().x, 1.2f * 1.03f) << c.code;  // letters come in whole pixels
        // The text starts at 0.4 and may shrink to fit, but not below half of that size.
        EXPECT_GE(sign->fontSize, 0.2f) << c.code;
        EXPECT_EQ(obj("odd")->get<Label>()->text, "SHERIF");
        EXPECT_TRUE(game().log().contains("no text \"SHERIF\"")) << c.code;
    }
}

// ---- hints ---------------------------------------------------------------------------------

class HintsTest : public MenusTest {
protected:
    // The texts come from this folder unless a test names another. They must be provided before
    // the scene changes, because the hints read them when the level starts.
    void openLevel(const fs::path& textDir = kHere / "data" / "text") {
        game().provide(std::make_shared<TextResources>(textDir));
        ScenesManager::Instance()->changeScene("Level001");
        frames(2);
        hints = game().findComponent<LevelsHelp>();
        ASSERT_NE(hints, nullptr);
        ASSERT_NE(rewarded(), nullptr);
    }
    // Gives the newest rewarded advert, which can be another one after the previous was closed.
    // Keep the pointer when a later check is about the same advert.
    std::shared_ptr<ScriptedAd> rewarded() { return ScriptedAdNetwork::primaryOf(game())->latest(AdKind::Rewarded); }
    bool buttonShown() { return obj("helpButton")->activeSelf(); }
    bool panelShown() { return hints->helpPanel.get()->activeSelf(); }
    std::string hintText() { return hints->scrollViewLabel->text; }

    // Points into the current level. It is out of date after a scene change or start(), until
    // openLevel() sets it again.
    LevelsHelp* hints = nullptr;
};

TEST_F(HintsTest, TheButtonWaitsForARewardedAdvertAndTheRewardOpensTheHint) {
    openLevel();
    // Level001 is the scene's name, while hints are stored by the level's id in the play order,
    // written without leading zeros.
    EXPECT_EQ(hints->currentLevelNumber(), "8");  // level id 8, not "008"
    EXPECT_FALSE(buttonShown());
    // Long enough for two rounds of the check, so it is seen to carry on after finding no advert.
    seconds(4.1f);  // no advert: the check keeps repeating every 2 s
    EXPECT_FALSE(buttonShown());
    EXPECT_TRUE(hints->isInvoking("showHelpButton"));

    rewarded()->deliverLoaded();
    frames(1);
    EXPECT_TRUE(buttonShown());

    play("tap helpButton\nframes 1\n");
    EXPECT_FALSE(buttonShown());
    // The tap hides the button and shows the advert exactly once; the hint has to wait for the
    // reward.
    EXPECT_EQ(rewarded()->showCount(), 1);
    // The reward is delivered before the closing, the order that earns the hint. The next test
    // closes an advert without it.
    rewarded()->deliverRewarded();
    rewarded()->deliverClosed();
    frames(1);
    // The panel needs this time to slide to its place at 130.
    seconds(0.6f);
    EXPECT_TRUE(panelShown());
    EXPECT_EQ(hintText(), "English hint of level 8");
    EXPECT_TRUE(hints->rewardReceived());
    EXPECT_NEAR(hints->helpPanel.get()->localPosition().y, 130, 1e-3);
    // The scrolled area's collider follows the height of the text, with 100 of its units to one
    // world unit: a text 3 units high needs a collider of 300.
    EXPECT_NEAR(hints->stage.get()->get<BoxCollider>()->size.y * 0.01f,
                hints->scrollViewLabel->drawnSize().y, 1e-3);

    // Closed: the button comes back only once an advert is ready again, and then reopens the
    // hint without one.
    play("tap \"LevelFurniture/hints/canvas/helpPanel/closeButton\"\nwait 0.6\n");
    EXPECT_FALSE(panelShown());
    seconds(2.1f);
    EXPECT_FALSE(buttonShown());
    // Kept so that the last check can ask this same advert how often it was shown.
    auto fresh = rewarded();
    fresh->deliverLoaded();
    seconds(2.1f);
    EXPECT_TRUE(buttonShown());
    play("tap helpButton\nwait 0.6\n");
    EXPECT_TRUE(panelShown());
    // The reward was given earlier in this level, so the advert makes the button appear but is not
    // shown.
    EXPECT_EQ(fresh->showCount(), 0);
}

TEST_F(HintsTest, AnAdvertClosedBeforeTheRewardBringsTheButtonBack) {
    openLevel();
    rewarded()->deliverLoaded();
    frames(1);
    play("tap helpButton\nframes 1\n");
    // Held before the closing, after which rewarded() may return the advert requested next.
    auto ad = rewarded();
    ad->deliverClosed();
    frames(1);
    EXPECT_FALSE(panelShown());
    EXPECT_FALSE(hints->rewardReceived());
    // Asked for anew on purpose: the notice must go to the newest advert, since the closed one is
    // used up.
    rewarded()->deliverLoaded();
    seconds(2.1f);
    EXPECT_TRUE(buttonShown());
}

TEST_F(HintsTest, TheHintLanguageFollowsTheSystemLanguage) {
    // Hints choose between two resources, so French, which has its own menu labels, gets the
    // English hint here.
    const struct {
        const char* code;
        const char* resource;
        const char* text;
    } cases[] = {{"uk", "HelpRu", "Русская подсказка уровня 8"}, {"fr", "HelpEn", "English hint of level 8"}};
    for (const auto& c : cases) {
        start();
        ASSERT_TRUE(setLanguageOverride(c.code));
        openLevel();
        EXPECT_EQ(hints->resourceName(), c.resource);
        // Calls the handler directly, which leaves the advert network out of a test about
        // languages.
        hints->showHelpWithFinishedRewarded();
        EXPECT_EQ(hintText(), c.text) << c.code;
    }
}

TEST_F(HintsTest, AFaultyResourceIsLoggedOnceAndTheOtherHintsStillWork) {
    openLevel(kHere / "data" / "faulty_text");
    // Two entries survive the faults, so a bad entry costs that entry and not the whole resource.
    EXPECT_EQ(hints->dictionaryLevelsHelp().size(), 2u);
    hints->showHelpWithFinishedRewarded();
    // Of the two texts given for key 8, the first one counts.
    EXPECT_EQ(hintText(), "the first text of level 8");
    EXPECT_TRUE(game().log().contains("LevelsHelp: HelpEn: the key \"8\" is given twice"));
    EXPECT_TRUE(game().log().contains("LevelsHelp: HelpEn: items[3]"));

    // A second visit reads nothing again and logs nothing again.
    const auto lines = game().log().history().size();
    ScenesManager::Instance()->changeScene("Level001");
    frames(2);
    std::size_t repeats = 0;
    for (std::size_t i = lines; i < game().log().history().size(); ++i)
        if (game().log().history()[i].find("twice") != std::string::npos) ++repeats;
    EXPECT_EQ(repeats, 0u);

    // The Russian one does not parse: no hints, the panel keeps its text, and it stays unpaid.
    start();
    // The language is set after the new run has begun and before the level opens, when the
    // resource is chosen.
    ASSERT_TRUE(setLanguageOverride("ru"));
    openLevel(kHere / "data" / "faulty_text");
    EXPECT_TRUE(hints->dictionaryLevelsHelp().empty());
    hints->showHelpWithFinishedRewarded();
    EXPECT_EQ(hintText(), "");
    // The same call opened the hint above. Without a text it must not mark the reward as used, or
    // the player would have paid for nothing.
    EXPECT_FALSE(hints->rewardReceived());
    EXPECT_TRUE(game().log().contains("LevelsHelp"));
}

TEST(HintTextsCheck, TheDataCheckNamesEveryFault) {
    // The game's own texts go through the same check, so a mistake in them fails here.
    EXPECT_TRUE(HintTexts::validate(kSource / "data" / "text").empty());
    auto faults = HintTexts::validate(kHere / "data" / "faulty_text");
    // Two faults in the English file, which can be read entry by entry, and one for the Russian
    // file as a whole, because it does not parse.
    ASSERT_EQ(faults.size(), 3u);
    EXPECT_NE(faults[0].find("items[3]"), std::string::npos);
    EXPECT_NE(faults[1].find("\"8\" is given twice"), std::string::npos);
    EXPECT_NE(faults[2].find("HelpRu.json"), std::string::npos);
    // The leading zeros are the fault: "8" is a level id and "008" is not. at(0) throws on an
    // empty list, which fails the test instead of reading past the end.
    EXPECT_NE(HintTexts::faultsOf(R"({"items":[{"key":"008","value":"x"}]})").at(0).find("not a level id"),
              std::string::npos);
    // "items" is given twice in one object, which would otherwise let one list hide the other.
    EXPECT_FALSE(HintTexts::faultsOf(R"({"items":[{"key":"8","value":"x"}],"items":[]})").empty());
    // A missing folder gives one fault for each of the two hint files.
    EXPECT_EQ(HintTexts::validate(kHere / "no_such_folder").size(), 2u);
}

// ---- code keyboard -------------------------------------------------------------------------

class KeyboardTest : public MenusTest {
protected:
    KeyboardTest() {
        auto faults = setup->scenes().loadText(game(), R"(
instance "Keyboard" { object "keyboard" { KeyboardEngine { password "4711"; keyboardButton "safe" } } }
object "safe" { }
object "listener" { KeyboardSolutionListener { events { call "lamp" SceneObject.setActive false } } }
object "lamp" { }
)", "keyboard.scene");
        // Fatal assertions cannot be used in a constructor, so a fault is recorded and the test
        // goes on.
        EXPECT_TRUE(faults.empty()) << (faults.empty() ? "" : faults.front());
        frames(1);
        keyboard = game().findComponent<KeyboardEngine>();
    }
    // Sends one key per character and ignores the answers; the tests that care about a refusal
    // call push() themselves.
    void type(const std::string& keys) {
        for (char c : keys) keyboard->push(std::string(1, c));
    }
    std::string display() { return keyboard->label->text; }
    KeyboardEngine* keyboard = nullptr;
};

TEST_F(KeyboardTest, KeysFillTheDisplayUpToTheLimit) {
    ASSERT_NE(keyboard, nullptr);
    EXPECT_EQ(keyboard->maxLenght, 9);
    type("123456789");
    EXPECT_FALSE(keyboard->push("0"));  // the tenth key is refused
    EXPECT_EQ(display(), "123456789");
    // A refused key makes no sound; a taken key clicks.
    SceneObject* zero = obj("Keyboard/keyboard/key 0");
    // Sent to the key object and not to push(), because the click sound belongs to the key. It
    // must first learn whether the keyboard took the character.
    zero->sendMessage("OnTouchClick", Vec2{0, 0});
    EXPECT_FALSE(zero->get<AudioSource>()->isPlaying());
    EXPECT_TRUE(keyboard->push("reset"));
    EXPECT_EQ(display(), "");
    zero->sendMessage("OnTouchClick", Vec2{0, 0});
    EXPECT_TRUE(zero->get<AudioSource>()->isPlaying());
    EXPECT_EQ(display(), "0");
}

TEST_F(KeyboardTest, AWrongCodeBuzzesAndClearsTheRightOneSucceeds) {
    type("4712");
    // The answer says that the key was taken, not that the code was right.
    EXPECT_TRUE(keyboard->push("enter"));
    EXPECT_EQ(display(), "");
    EXPECT_TRUE(keyboard->object().get<AudioSource>()->isPlaying());  // the error sound
    EXPECT_FALSE(game().log().contains("Keyboard: Success!"));
    keyboard->push("enter");  // an empty entry is wrong too
    EXPECT_EQ(keyboard->solution, "");

    type("4711");
    keyboard->push("enter");
    EXPECT_TRUE(game().log().contains("Keyboard: Success!"));
    EXPECT_EQ(display(), "4711");  // the display keeps the code
    // The object named as keyboardButton is switched off by the right code.
    EXPECT_FALSE(obj("safe")->activeSelf());
    EXPECT_TRUE(obj("lamp")->activeSelf());  // no listener set: the message went to the keyboard itself
}

TEST_F(KeyboardTest, EnterOnAnEmptyEntryBuzzesAndAtTheLimitEnterStillWorks) {
    AudioSource* buzzer = keyboard->object().get<AudioSource>();
    // Silence at the start is checked first, so that the sound further down can only come from
    // "enter".
    ASSERT_FALSE(buzzer->isPlaying());
    EXPECT_TRUE(keyboard->push("enter"));  // nothing typed: a wrong code
    EXPECT_TRUE(buzzer->isPlaying());
    EXPECT_FALSE(game().log().contains("Keyboard: Success!"));
    EXPECT_EQ(display(), "");
    // At the limit a key is refused but "enter" is taken: the full wrong entry is cleared.
    type("123456789");
    EXPECT_FALSE(keyboard->push("4"));
    EXPECT_TRUE(keyboard->push("enter"));
    EXPECT_EQ(display(), "");
    // The length is checked before a key is added: a key of two characters may pass the limit.
    type("12345678");
    // The display holds 8 characters, still below the limit of 9, so the key is taken whole and
    // leaves 10.
    EXPECT_TRUE(keyboard->push("90"));
    EXPECT_EQ(display(), "1234567890");
    EXPECT_FALSE(keyboard->push("1"));
    // A keyboard whose code is empty opens on "enter" with nothing typed.
    keyboard->push("reset");
    keyboard->password = "";
    keyboard->push("enter");
    EXPECT_TRUE(game().log().contains("Keyboard: Success!"));
}

TEST_F(KeyboardTest, SuccessReachesTheListenerAndTheAnimationPutsThePadAway) {
    // With this set, the success goes to the listener, whose event switches the lamp off. The
    // wrong-code test leaves it unset, and the lamp stays on.
    keyboard->solutionListener = obj("listener")->get<KeyboardSolutionListener>();
    keyboard->show();
    seconds(0.5f);
    // Showing the keyboard slides it to height 0, so the move to -12 at the end starts from a
    // known place.
    EXPECT_NEAR(keyboard->object().localPosition().y, 0, 1e-3);
    type("4711");
    keyboard->push("enter");
    // No frame has passed since "enter": the listener is told at once, while the pad needs the
    // time below to move away.
    EXPECT_FALSE(obj("lamp")->activeSelf());
    seconds(1.8f);
    EXPECT_NEAR(keyboard->object().localPosition().y, -12, 1e-3);
}

}  // namespace
}  // namespace kh
