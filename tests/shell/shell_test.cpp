// The game shell through a game wired like the program: level catalogue, progress store,
// persistent managers, sound switches and the touch engine driven by playscripts.
#include <gtest/gtest.h>

#include <iostream>

#include <algorithm>
#include <cmath>
#include <set>

#include "app/engine_setup.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/backend/headless/playscript.h"
#include "engine/core/core.h"
#include "engine/input/input.h"
#include "game/interaction/touch_engine.h"
#include "engine/ui/toggle.h"
#include "game/shell/audio_manager.h"
#include "game/shell/background_music.h"
#include "game/shell/button_sound_music.h"
#include "game/shell/extra_manager.h"
#include "game/shell/game_manager.h"
#include "game/shell/progress_manager.h"
#include "game/shell/scenes_manager.h"

namespace kh {

// Writes every touch message it gets to the log: "A OnTouchDown 180,600".
class TouchLog : public Component {
public:
    // Rounds to the nearest whole number, so 195.6 is logged as 196. The playscripts below match
    // this text literally, with one space before the position and none after the comma.
    void note(const char* what, Vec2 p) {
        logLine(object().name() + " " + what + " " + std::to_string(int(std::lround(p.x))) + "," +
                std::to_string(int(std::lround(p.y))));
    }
    void OnTouchDown(Vec2 p) { note("OnTouchDown", p); }
    void OnTouchDrag(Vec2 p) { note("OnTouchDrag", p); }
    void OnTouch(Vec2 p) { note("OnTouch", p); }
    void OnTouchUp(Vec2 p) { note("OnTouchUp", p); }
    void OnTouchClick(Vec2 p) { note("OnTouchClick", p); }
    void OnTouchDragForced(Vec2 p) { note("OnTouchDragForced", p); }
    // The handlers are ordinary members that override nothing, so this table is what ties each
    // message name to its function.
    static void describe(TypeBuilder<TouchLog>& t) {
        t.message("OnTouchDown", &TouchLog::OnTouchDown).message("OnTouchDrag", &TouchLog::OnTouchDrag);
        t.message("OnTouch", &TouchLog::OnTouch).message("OnTouchUp", &TouchLog::OnTouchUp);
        t.message("OnTouchClick", &TouchLog::OnTouchClick).message("OnTouchDragForced", &TouchLog::OnTouchDragForced);
    }
};
KH_COMPONENT(TouchLog)

// Some levels allow one finger only.
class SingleTouch : public Component {
public:
    static void describe(TypeBuilder<SingleTouch>&) {}

protected:
    void onCreate() override {
        // The setting belongs to the game's `Input`, not to this component, so it does not go away
        // with the scene that holds the component. The last test checks that a scene change turns
        // it on again. A game without an `Input` is left alone.
        if (auto* input = game().subsystem<Input>()) input->setMultiTouchEnabled(false);
    }
};
KH_COMPONENT(SingleTouch)

namespace {

ContentPaths shellData() {
    std::string dir = std::string(KH_SOURCE_DIR) + "/tests/shell/data";
    return {dir, dir + "/levels"};
}

class ShellTest : public ::testing::Test {
protected:
    // The touch option has to be set before `EngineSetup` is built from the options. The test
    // framework makes a new fixture for each test, so each one starts with its own setup and game.
    explicit ShellTest(bool touch = false) {
        options.touchInput = touch;
        setup = std::make_unique<EngineSetup>(options, true, shellData());
    }
    Game& game() { return setup->game(); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) game().frame(1.0f / 60);
    }
    // A failed ASSERT in a helper returns from the helper only, so the test itself goes on. Read
    // the first failure in the output; later ones may just follow from it. The two frames give the
    // new scene's objects time to start.
    void open(const std::string& scene) {
        ASSERT_TRUE(game().loadSceneNow(scene)) << scene;
        frames(2);
    }
    // Parse errors end the helper before anything runs. A script that runs but misses an
    // expectation is a non-fatal failure, so the checks after `play` are still made.
    void play(const std::string& text) {
        std::vector<std::string> errors;
        auto script = Playscript::parse(text, "shell.play", errors);
        ASSERT_TRUE(script) << (errors.empty() ? "" : errors[0]);
        auto result = script->run(game());
        EXPECT_TRUE(result.ok()) << result.message;
    }
    // Counts the lines that contain the text, over the whole history since the game was made. A
    // short text matches more than one message: "A OnTouch" is also found in "A OnTouchDown", so
    // add the position to tell them apart.
    int count(std::string_view text) const {
        int n = 0;
        for (auto& l : setup->game().log().history())
            if (l.find(text) != std::string::npos) ++n;
        return n;
    }
    // Neither the manager nor its object is checked for null, so call this only once a scene has
    // created the manager, as the tests do after `open`.
    AudioSource* music() { return AudioManager::Instance()->object().get<AudioSource>(); }
    float volume() { return game().subsystem<AudioSystem>()->masterVolume(); }

    // Declared before `setup` so that it is destroyed after it.
    Options options;
    std::unique_ptr<EngineSetup> setup;
};

class TouchShellTest : public ShellTest {
protected:
    // Same fixture with touch input on, for the tests that use finger numbers.
    TouchShellTest() : ShellTest(true) {}
};

}  // namespace

TEST(LevelCatalogue, MapsIdsAndNames) {
    struct Case {
        const char* name;
        int id;
    } cases[] = {{"Level073", 1}, {"Level001", 8}, {"Level096", 100}, {"MainMenu", 1}, {"level001", 1}};
    // `MainMenu` and the lower-case `level001` are not level names, yet they give id 1 and no
    // error. A result of 1 therefore does not prove that the name is a known level.
    for (auto& c : cases) EXPECT_EQ(ScenesManager::getIdByLevelName(c.name), c.id) << c.name;
    Game game;
    auto* scenes = ScenesManager::Instance();
    EXPECT_EQ(scenes->getLevelById(8), std::optional<std::string>("Level001"));
    EXPECT_EQ(scenes->getLevelById(100), std::optional<std::string>("Level096"));
    EXPECT_EQ(scenes->getLevelById(101), std::nullopt);
    EXPECT_EQ(scenes->getLevelById(0), std::nullopt);
    EXPECT_EQ(ScenesManager::getLevelsCount(), 100);
    // Every level scene stands exactly once in the play order.
    std::set<std::string> unique(ScenesManager::levelAssociation.begin(), ScenesManager::levelAssociation.end());
    // A set drops repeats, so a level listed twice among a hundred entries would leave 99.
    EXPECT_EQ(unique.size(), 100u);
    // Ids are padded to three digits. The preference keys use the same form, as in
    // `level007.state`.
    for (auto [id, text] : std::vector<std::pair<int, const char*>>{{7, "007"}, {9, "009"}, {10, "010"}, {42, "042"}, {99, "099"}, {100, "100"}})
        EXPECT_EQ(ExtraManager::getLevelId(id), text);
    EXPECT_FALSE(ScenesManager::isGameScene("MainMenu"));
    EXPECT_TRUE(ScenesManager::isGameScene("Level050"));
    EXPECT_FALSE(ScenesManager::isGameScene("level050"));
}

TEST_F(ShellTest, ProgressStoreReadsDefaultsAndWritesWithTheLogLine) {
    open("MainMenu");
    auto* progress = ProgressManager::Instance();
    EXPECT_EQ(progress->getLevelState(1), ProgressManager::LevelState::Closed);
    EXPECT_EQ(progress->getLastLevel(), 1);
    EXPECT_EQ(GameManager::Instance()->getCurrentStage(), 0);
    progress->setLevelState(7, ProgressManager::LevelState::Opened);
    // The state is stored as a number, and Opened is 2.
    EXPECT_EQ(prefs().getInt("level007.state", 0), 2);
    // The doubled ending `openedOpened` is part of the expected line, so tidying that log text
    // breaks this check.
    EXPECT_EQ(count("level 007 has been openedOpened"), 1);
    prefs().setInt("level010.state", 3);
    // A stored 3 reads as Closed, the same as a level with nothing stored, such as level 1 above.
    EXPECT_EQ(progress->getLevelState(10), ProgressManager::LevelState::Closed);
    for (int stored : {0, 1, -5}) {
        prefs().setInt("LastLevel", stored);
        EXPECT_EQ(progress->getLastLevel(), 1) << stored;
    }
    prefs().setInt("LastLevel", 101);
    // Only the low end is corrected: 0, 1 and -5 all read as 1, but 101 comes back unchanged
    // although there are 100 levels. Callers must be ready for an id with no level, which
    // `loadLevel` refuses in the next test.
    EXPECT_EQ(progress->getLastLevel(), 101);
}

TEST_F(ShellTest, LoadLevelAndSceneSwitchFallBack) {
    open("MainMenu");
    EXPECT_FALSE(ProgressManager::Instance()->loadLevel(101));
    frames(1);
    EXPECT_EQ(game().activeSceneName(), "MainMenu") << "no level 101: nothing was loaded";
    EXPECT_TRUE(ProgressManager::Instance()->loadLevel(8));
    frames(1);
    EXPECT_EQ(game().activeSceneName(), "Level001");
    EXPECT_FALSE(ScenesManager::Instance()->changeScene("Level555"));
    frames(1);
    EXPECT_EQ(game().activeSceneName(), "Level001") << "a missing scene falls back to Level001";
    EXPECT_TRUE(ScenesManager::Instance()->changeScene("MainMenu"));
    frames(1);
    EXPECT_EQ(game().activeSceneName(), "MainMenu");
}

TEST_F(ShellTest, PersistentManagersExistOnceAcrossScenes) {
    open("MainMenu");
    for (const char* scene : {"Level001", "MainMenu", "Level001"}) {
        ScenesManager::Instance()->changeScene(scene);
        frames(3);
    }
    // Counts by name, adding 1 for each match, so a manager duplicated by one of the scene changes
    // would show up as 2.
    auto named = [&](const char* name) {
        int n = 0;
        game().forEachObject([&](SceneObject& o) { n += o.name() == name; });
        return n;
    };
    EXPECT_EQ(named("_GameManager"), 1);
    EXPECT_EQ(named("_AudioManager"), 1);
    EXPECT_EQ(named("ScenesManager"), 1);
    EXPECT_EQ(game().activeSceneName(), "Level001");
    SceneObject* extra = game().find("Extra");
    if (!extra)
        for (auto& l : game().log().history()) std::cerr << l << "\n";
    ASSERT_NE(extra, nullptr);
    // The object `Extra` stays in the scene; only its surplus component is gone.
    EXPECT_EQ(extra->get<GameManager>(), nullptr) << "a second GameManager removes itself";
}

TEST_F(ShellTest, SoundSwitchCyclesAndEverySceneChangeReappliesTheVolume) {
    open("MainMenu");
    ASSERT_NE(music(), nullptr);
    EXPECT_TRUE(music()->isPlaying()) << "a fresh store plays the menu music";
    EXPECT_EQ(volume(), 1);
    auto* sw = game().find("SoundSwitch")->get<ButtonSoundMusic>();
    sw->OnClick();  // 1 → 2: sound on, music off
    EXPECT_EQ(prefs().getInt("Sound", 1), 2);
    EXPECT_FALSE(music()->isPlaying());
    EXPECT_EQ(volume(), 1);
    // The note icon is hidden by now, so a plain `find` would give null here and the call on it
    // would crash.
    EXPECT_FALSE(game().findIncludingInactive("SoundSwitch/note")->activeSelf());
    sw->OnClick();  // 2 → 0: all off
    EXPECT_EQ(volume(), 0);
    // `find` sees active objects only, so getting the object at all means the off icon is showing.
    EXPECT_TRUE(game().find("SoundSwitch/off") != nullptr);
    ScenesManager::Instance()->changeScene("Level001");
    frames(2);
    EXPECT_EQ(volume(), 0) << "Sound 0 keeps the volume at 0 through scene changes";
    ScenesManager::Instance()->changeScene("MainMenu");
    frames(2);
    EXPECT_EQ(volume(), 0);
    // Looked up again because the earlier `sw` belonged to the menu scene that has since been
    // unloaded.
    game().find("SoundSwitch")->get<ButtonSoundMusic>()->OnClick();  // 0 → 1
    EXPECT_EQ(volume(), 1);
    EXPECT_TRUE(music()->isPlaying());
}

TEST_F(ShellTest, MusicAndSoundTogglesStoreWhatTheyShowAndTheMusicFollows) {
    open("MainMenu");
    // These objects are added to the open menu scene. Each toggle's checkmark is its own child
    // called `off`, which starts inactive.
    auto faults = setup->scenes().loadText(game(), R"(
object "MusicSwitch" { Toggle { size 1 1; checkmark "MusicSwitch/off" }; ButtonMusic { }; object "off" { active false } }
object "SoundSwitch2" { Toggle { size 1 1; checkmark "SoundSwitch2/off" }; ButtonSound { }; object "off" { active false } }
)", "switches.scene");
    ASSERT_TRUE(faults.empty()) << faults.front();
    frames(2);
    auto* musicToggle = game().find("MusicSwitch")->get<Toggle>();
    // The toggle is inverted: on means muted, because its checkmark is the off icon. A click while
    // the music plays checks it and stores 0.
    EXPECT_FALSE(musicToggle->isOn) << "music on: unchecked";
    EXPECT_TRUE(music()->isPlaying());
    musicToggle->click();
    // The default given to `getInt` is the opposite of the expected value, here 1 against 0, so a
    // key that was never written fails the check. The other stored switches are read in the same
    // way.
    EXPECT_EQ(prefs().getInt("Music", 1), 0);
    EXPECT_FALSE(music()->isPlaying());
    musicToggle->click();
    EXPECT_EQ(prefs().getInt("Music", 0), 1);
    EXPECT_TRUE(music()->isPlaying());

    // Sound switched on while the game is paused (the toolbox open) waits for the game to run.
    auto* sound = game().find("SoundSwitch2")->get<Toggle>();
    sound->click();
    EXPECT_EQ(prefs().getInt("Sound", 1), 0);
    EXPECT_EQ(volume(), 0);
    game().clock().setTimeScale(0);
    sound->click();
    EXPECT_EQ(prefs().getInt("Sound", 0), 1);
    // The preference changes at once even with the time scale at 0; only the volume is held back.
    EXPECT_EQ(volume(), 0);
    game().clock().setTimeScale(1);
    // The store already says 1, so the first click switches the sound off and the second switches
    // it on again, this time with the clock running.
    sound->click();
    sound->click();
    EXPECT_EQ(volume(), 1) << "with the game running the switch applies at once";
}

TEST_F(ShellTest, BackgroundMusicIsOneAcrossScenesAndFollowsTheMusicSwitch) {
    open("MainMenu");
    const char* text = R"(object "Tune" { AudioSource { clip "click"; loop true }; BackgroundMusic { } })";
    ASSERT_TRUE(setup->scenes().loadText(game(), text, "tune.scene").empty());
    frames(1);
    BackgroundMusic* tune = BackgroundMusic::getInstance();
    ASSERT_NE(tune, nullptr);
    EXPECT_TRUE(tune->getComponent<AudioSource>()->enabled());
    tune->playBgMusic(false);
    EXPECT_EQ(prefs().getInt("Music", 1), 0);
    EXPECT_FALSE(tune->getComponent<AudioSource>()->enabled());
    // `tune` is used again after this change, which works only because the object survives the
    // switch of scenes.
    ScenesManager::Instance()->changeScene("Level001");
    frames(2);
    ASSERT_TRUE(setup->scenes().loadText(game(), text, "tune.scene").empty());
    frames(2);
    EXPECT_EQ(game().findComponents<BackgroundMusic>(true).size(), 1u) << "the second copy goes";
    // Comparing pointers shows that the first copy is the one kept. A newcomer taking its place
    // would also give a count of one.
    EXPECT_EQ(BackgroundMusic::getInstance(), tune);
    tune->playBgMusic(true);
    EXPECT_EQ(prefs().getInt("Music", 0), 1);
    EXPECT_TRUE(tune->getComponent<AudioSource>()->enabled());
}

TEST_F(ShellTest, MenuMusicPausesWhenALevelIsLeftAndPlaysAgainInTheMenu) {
    open("MainMenu");
    EXPECT_TRUE(music()->isPlaying());
    // The checks straight after `changeScene` see the state before another frame has run, so they
    // show what the call itself does. Those after `frames(3)` include what the new scene's objects
    // did.
    ScenesManager::Instance()->changeScene("Level001");
    EXPECT_TRUE(music()->isPlaying()) << "leaving the menu keeps the music until the level's toolbox stops it";
    frames(3);
    ScenesManager::Instance()->changeScene("MainMenu");
    EXPECT_FALSE(music()->isPlaying()) << "leaving a level pauses the music during the switch";
    frames(3);
    EXPECT_TRUE(music()->isPlaying()) << "the menu's switch starts it again";
    EXPECT_FALSE(game().findWithTag("BgSoundObject")) << "the level's own sound is gone with the level";
}

TEST_F(ShellTest, TapSendsDownUpClickWithPositions) {
    open("Level001");
    // Every message name starts with `OnTouch`, so the single line `nolog B OnTouch` rules out all
    // six for B.
    play("tap Items/A\n"
         "expect log A OnTouchDown 196,600\n"
         "expect log A OnTouchUp 196,600\n"
         "expect log A OnTouchClick 196,600\n"
         "expect nolog B OnTouch\n");
    // The down, up and click come in that order.
    const auto& h = game().log().history();
    // Finds the first line with the text. A missing text gives `h.end()`, which compares as later
    // than any line, so the `expect log` lines above are what prove that all three messages exist.
    auto at = [&](const char* t) { return std::find_if(h.begin(), h.end(), [&](auto& l) { return l.find(t) != std::string::npos; }); };
    EXPECT_LT(at("A OnTouchDown"), at("A OnTouchUp"));
    EXPECT_LT(at("A OnTouchUp"), at("A OnTouchClick"));
}

TEST_F(ShellTest, PressOnOneObjectReleaseOnAnotherSendsNoClick) {
    open("Level001");
    // The object pressed first keeps the gesture: A gets the release even though it happens at B's
    // position, 524,600.
    play("drag Items/A Items/B\n"
         "expect log A OnTouchDown\n"
         "expect log A OnTouchDrag\n"
         "expect log A OnTouchUp 524,600\n"
         "expect nolog A OnTouchClick\n"
         "expect nolog B OnTouch\n");
}

TEST_F(ShellTest, ForcedMessagesGoToWhatIsUnderTheFinger) {
    open("Level001");
    // Set after the level is open, because the touch engine is looked up among the loaded objects,
    // and before the drag it is meant to change.
    game().findComponent<TouchEngine>()->isForced = true;
    play("drag Items/A Items/B\n"
         "expect log B OnTouchDragForced\n"
         "expect nolog B OnTouchDown\n");
}

TEST_F(ShellTest, RestingMouseSendsNoDragAndEmptySpaceNothing) {
    open("Level001");
    play("down Items/A\nframes 10\nup\n"
         "expect nolog A OnTouchDrag\n"
         "tap 360,1100\n"
         "expect nolog OnTouchDown 360,1100\n");
    // Still one after both gestures: the tap on empty space did not reach A under some other
    // position.
    EXPECT_EQ(count("A OnTouchDown"), 1);
}

TEST_F(TouchShellTest, RestingFingerSendsOnTouchAndTwoFingersShareAnObject) {
    open("Level001");
    // The last number is the finger. Finger 1 lands 10 to the right of finger 0, so 196 and 206
    // tell their messages apart in the log.
    play("down Items/A 0\nframes 3\n"
         "down Items/A+10,0 1\nframes 1\nup 1\nup 0\n"
         "expect log A OnTouch 196,600\n"
         "expect log A OnTouchDown 206,600\n"
         "expect log A OnTouchClick 206,600\n");
    // A lower bound, since finger 0 also rests during the frame that finger 1 needs, beyond its
    // own three.
    EXPECT_GE(count("A OnTouch 196,600"), 3);
    // Each finger sends its own down, even though A is already held by the other one.
    EXPECT_EQ(count("A OnTouchDown"), 2);
}

TEST_F(ShellTest, MultiTouchComesBackOnAfterEverySceneChange) {
    open("Level073");
    EXPECT_FALSE(game().subsystem<Input>()->multiTouchEnabled());
    ScenesManager::Instance()->changeScene("Level001");
    // No frame runs after `changeScene`, so the setting must be back as soon as the call returns.
    EXPECT_TRUE(game().subsystem<Input>()->multiTouchEnabled());
}

}  // namespace kh
