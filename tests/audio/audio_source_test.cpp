/*
 * Checks sound sources from scene text down to mixed samples. The fixture loads sources into a
 * Game with an AudioSystem; game frames move playing time on, while mix() pulls samples straight
 * from the mixer, so no sound device is needed. Tests ask the source whether it plays, the mixer
 * how many voices are active, and the samples how loud the result is, because a muted source still
 * plays and still has a voice. A parameterised test covers sound names in scene data, and a last
 * one a clip prepared on a worker thread.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/audio_system.h"
#include "engine/audio/click_sound_player.h"
#include "engine/audio/menu_tune.h"
#include "engine/audio/sound_library.h"
#include "engine/core/game.h"
#include "engine/device/data_dir.h"
#include "engine/scene/scene_library.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/click_sound.h"

namespace kh {
namespace {

constexpr float kFrame = 1.0f / 60;

// Largest absolute sample, so negative swings count too. An empty buffer gives 0, the same as
// silence.
float peakOf(const std::vector<float>& samples) {
    float peak = 0;
    for (float s : samples) peak = std::max(peak, std::fabs(s));
    return peak;
}

class AudioSourceTest : public ::testing::Test {
protected:
    AudioSourceTest() : scenes_(ContentPaths{dataDir(), {}}) {
        game.makeCurrent();
        // The game takes ownership; audio is a plain pointer that stays good only while game
        // lives.
        audio = game.addSubsystem(std::make_unique<AudioSystem>(dataDir()));
    }

    /// Builds scene text into the game; the test fails on any fault.
    void load(const std::string& text) {
        const auto faults = scenes_.loadText(game, text, "test.scene");
        // ASSERT macros return without a value, so this helper has to stay void. The message is
        // built only on failure, so front() is not called on an empty list.
        ASSERT_TRUE(faults.empty()) << faults.front();
    }
    // The object must exist, as the result is used at once; looking among inactive ones too lets
    // tests reach switched-off sources.
    AudioSource* source(const std::string& path) { return game.findIncludingInactive(path)->get<AudioSource>(); }
    double secondsOf(const std::string& sound) { return audio->library().clip(sound)->seconds(); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) game.frame(kFrame);
    }
    /// The next `frames` samples of the mix.
    std::vector<float> mix(int frameCount = 2048) {
        // One float per frame, all starting at 0.
        std::vector<float> out(frameCount);
        audio->mixer().mixInto(out.data(), frameCount);
        return out;
    }

    Game game;
    AudioSystem* audio = nullptr;
    SceneLibrary scenes_;
};

TEST_F(AudioSourceTest, PlayLastsTheClipsLengthInFrames) {
    load(R"(object "door" { AudioSource { clip "creak" } })");
    AudioSource* door = source("door");
    EXPECT_FALSE(door->isPlaying());
    door->play();
    const double length = secondsOf("creak");
    int heard = 0;
    // The limit of 1000 frames ends the loop should the sound never finish.
    while (door->isPlaying() && heard < 1000) {
        game.frame(kFrame);
        ++heard;
    }
    // Finished within the frame that passes the clip's end, not before.
    EXPECT_GE(heard * double(kFrame), length - 1e-6);
    // Together the two checks pin the exact frame: a clip of 0.51 s must take 31 frames, since 30
    // / 60 = 0.5 falls short and 31 / 60 = 0.517 does not. The 1e-6 above allows for rounding.
    EXPECT_LT((heard - 1) * double(kFrame), length);
    EXPECT_EQ(audio->mixer().activeVoices(), 0);
}

// A run without a sound device (headless, playscripts) never makes the samples it plays.
TEST_F(AudioSourceTest, WithoutADeviceSoundsPlayTheirLengthWithoutBeingMade) {
    load(R"(object "music" { AudioSource { clip "menu_tune"; loop true; playOnAwake true } }
            object "door" { AudioSource { clip "creak" } })");
    source("door")->play();
    // Plays another sound than the source's own clip; both must be over after the 2 s below.
    source("door")->playClipOnce("bell");
    frames(120);
    EXPECT_TRUE(source("music")->isPlaying());
    EXPECT_FALSE(source("door")->isPlaying());
    // Nothing in this test mixes, so no samples should have been made, not even for the loop that
    // still runs.
    for (const char* name : {"menu_tune", "creak", "bell"}) EXPECT_FALSE(audio->library().sound(name)->made()) << name;
}

TEST_F(AudioSourceTest, LoopPlaysOnAndPlayRestartsInsteadOfOverlapping) {
    load(R"(object "fire" { AudioSource { clip "fire"; loop true } })");
    AudioSource* fire = source("fire");
    fire->play();
    frames(int(std::ceil(secondsOf("fire") * 60 * 3)));
    EXPECT_TRUE(fire->isPlaying());
    fire->play();
    EXPECT_EQ(audio->mixer().activeVoices(), 1) << "play() restarts the one clip";
    fire->playOnce();
    fire->playOnce();
    // One voice from play() and one from each playOnce().
    EXPECT_EQ(audio->mixer().activeVoices(), 3) << "playOnce() overlaps";
    // Ends the one-shots along with the clip, hence no voices at all.
    fire->stop();
    EXPECT_FALSE(fire->isPlaying());
    EXPECT_EQ(audio->mixer().activeVoices(), 0);
}

TEST_F(AudioSourceTest, PauseHoldsThePlaceUntilUnPause) {
    load(R"(object "bell" { AudioSource { clip "bell" } })");
    AudioSource* bell = source("bell");
    const int clipFrames = int(std::ceil(secondsOf("bell") * 60));
    // The counts below subtract 3 from the length, so a very short clip would leave nothing to
    // measure.
    ASSERT_GT(clipFrames, 4);
    bell->play();
    frames(2);
    bell->pause();
    EXPECT_FALSE(bell->isPlaying());
    EXPECT_TRUE(bell->isPaused());
    frames(clipFrames * 2);  // far longer than the clip: a paused clip does not run out
    bell->unPause();
    EXPECT_TRUE(bell->isPlaying());
    // For a clip of 30 frames: 2 before the pause and 27 now make 29, still playing; the 2 after
    // that make 31, which is past the end.
    frames(clipFrames - 3);
    EXPECT_TRUE(bell->isPlaying()) << "the two frames heard before the pause count, no more";
    frames(2);
    EXPECT_FALSE(bell->isPlaying());
}

TEST_F(AudioSourceTest, DisabledSourceIsSilentAndDisablingStops) {
    load(R"(
object "off" { AudioSource { clip "hiss"; enabled false } }
object "on" { AudioSource { clip "hiss"; loop true } }
object "holder" { object "inner" { AudioSource { clip "hiss"; loop true } } }
)");
    AudioSource* off = source("off");
    // A disabled source ignores both ways of playing: no voice is taken.
    off->play();
    off->playOnce();
    EXPECT_FALSE(off->isPlaying());
    EXPECT_EQ(audio->mixer().activeVoices(), 0);

    AudioSource* on = source("on");
    on->play();
    on->setEnabled(false);
    EXPECT_FALSE(on->isPlaying());

    AudioSource* inner = source("holder/inner");
    inner->play();
    game.find("holder")->setActive(false);
    EXPECT_FALSE(inner->isPlaying()) << "an object going inactive stops its sound";
    // Playing is refused too while a parent is inactive, though the source itself is enabled.
    inner->play();
    EXPECT_FALSE(inner->isPlaying());
    EXPECT_EQ(audio->mixer().activeVoices(), 0);
}

TEST_F(AudioSourceTest, PlayOnAwakePlaysAtTheFirstEnableOnly) {
    load(R"(
object "music" { AudioSource { clip "menu_tune"; loop true; playOnAwake true } }
object "late" { AudioSource { clip "menu_tune"; loop true; playOnAwake true; enabled false } }
)");
    AudioSource* music = source("music");
    // Playing already after loading, with no frame run.
    EXPECT_TRUE(music->isPlaying());
    AudioSource* late = source("late");
    EXPECT_FALSE(late->isPlaying());
    late->setEnabled(true);
    EXPECT_TRUE(late->isPlaying()) << "its first enable";
    music->setEnabled(false);
    music->setEnabled(true);
    EXPECT_FALSE(music->isPlaying()) << "not again on later enables";
}

TEST_F(AudioSourceTest, MuteAndVolumeShapeWhatIsHeard) {
    load(R"(object "music" { AudioSource { clip "menu_tune"; loop true } })");
    AudioSource* music = source("music");
    music->play();
    const std::vector<float> full = mix();
    // Without this, two silent buffers would pass the half-volume comparison.
    ASSERT_GT(peakOf(full), 0.01f);

    music->setVolume(0.5f);
    music->play();  // from the start again, at half the loudness (the tune stays below the limiter's knee)
    const std::vector<float> half = mix();
    // Every 97th sample is compared, 22 points across the 2048.
    for (size_t i = 0; i < full.size(); i += 97) EXPECT_NEAR(half[i], full[i] * 0.5f, 1e-5f);

    // setMute reaches the voice at once, with no frame between, unlike the direct write below.
    music->setMute(true);
    EXPECT_EQ(peakOf(mix()), 0.0f);
    EXPECT_TRUE(music->isPlaying()) << "a muted source plays on";
    music->mute = false;  // a direct write is followed on the next frame
    game.frame(kFrame);
    EXPECT_GT(peakOf(mix()), 0.01f);

    // Seen as a VolumeControl it is still the same source, so a volume set here shows in music
    // too. 2 is cut to 1 and NaN becomes 0, which keeps NaN out of the samples.
    VolumeControl* control = game.find("music")->getAll<VolumeControl>().at(0);
    control->setVolume(2.0f);
    EXPECT_EQ(music->volume(), 1.0f);
    control->setVolume(std::nanf(""));
    EXPECT_EQ(control->volume(), 0.0f);
    EXPECT_EQ(peakOf(mix()), 0.0f);
}

TEST_F(AudioSourceTest, VolumeTweenFadesThePlayingSound) {
    load(R"(object "music" { AudioSource { clip "menu_tune"; loop true; playOnAwake true } })");
    TweenValue silent;
    TweenSystem::of(game).start(*game.find("music"), TweenKind::Volume, silent, 0.5f);
    // 15 frames are 0.25 s, half the fade from 1 to 0; the 20 after that bring it to 0.58 s, past
    // its end.
    frames(15);
    EXPECT_NEAR(source("music")->volume(), 0.5f, 0.05f);
    frames(20);
    EXPECT_EQ(source("music")->volume(), 0.0f);
    EXPECT_EQ(peakOf(mix()), 0.0f) << "the fade reaches the voice, not just the field";
    EXPECT_TRUE(source("music")->isPlaying());
}

TEST_F(AudioSourceTest, OverallVolumeSilencesTheMixAndBringsItBack) {
    load(R"(
object "music" { AudioSource { clip "menu_tune"; loop true; playOnAwake true } }
object "drip" { AudioSource { clip "water"; loop true; playOnAwake true } }
)");
    EXPECT_EQ(audio->masterVolume(), 1.0f);
    EXPECT_GT(peakOf(mix()), 0.01f);
    audio->setMasterVolume(0);
    EXPECT_EQ(peakOf(mix()), 0.0f);
    EXPECT_TRUE(source("music")->isPlaying()) << "the overall volume silences, it does not stop";
    audio->setMasterVolume(1);
    EXPECT_GT(peakOf(mix()), 0.01f);
}

TEST_F(AudioSourceTest, SceneChangeStopsSceneSourcesButNotPersistentMusic) {
    load(R"(
object "_AudioManager" { AudioSource { clip "menu_tune"; loop true; playOnAwake true } }
object "Items" { object "tap" { AudioSource { clip "water"; loop true; playOnAwake true } } }
)");
    AudioSource* music = source("_AudioManager");
    game.dontDestroyOnLoad(game.find("_AudioManager"));
    ASSERT_TRUE(source("Items/tap")->isPlaying());
    // Gives the tap a second voice, so three are active and both of its own must go with the
    // scene.
    source("Items/tap")->playOnce();

    // Stub callbacks that accept the scene name and create nothing, so what is left afterwards
    // survived the change.
    game.setSceneLoader([](Game&, const std::string&) { return true; }, [](const std::string&) { return true; });
    ASSERT_TRUE(game.loadSceneNow("Level002"));
    EXPECT_EQ(game.find("Items"), nullptr);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_EQ(audio->mixer().activeVoices(), 1) << "only the music is left";
    frames(3);
    EXPECT_TRUE(music->isPlaying());
}

TEST_F(AudioSourceTest, DestroyingASourceStopsItsSound) {
    load(R"(object "tap" { AudioSource { clip "water"; loop true; playOnAwake true } })");
    game.destroy(game.find("tap"));
    // The check comes after a frame, which gives the destroy time to take effect.
    game.frame(kFrame);
    EXPECT_EQ(audio->mixer().activeVoices(), 0);
}

TEST_F(AudioSourceTest, SetClipChangesTheSoundAndRefusesUnknownNames) {
    load(R"(object "a" { AudioSource { clip "creak"; loop true } })");
    AudioSource* a = source("a");
    a->play();
    // Changing the clip of a playing source does not start the new one.
    a->setClip("bell");
    EXPECT_FALSE(a->isPlaying()) << "the old clip stops";
    EXPECT_EQ(a->clipName(), "bell");
    a->setClip("no_such_sound");
    EXPECT_EQ(a->clipName(), "bell");
    EXPECT_TRUE(game.log().contains("AudioSource on a: unknown sound \"no_such_sound\", clip unchanged"));
}

TEST_F(AudioSourceTest, ByNameCallsReachTheSource) {
    load(R"(object "a" { AudioSource { clip "bell" } })");
    EXPECT_EQ(game.find("a")->sendMessage("setVolume", Arg(0.25f)), 1);
    EXPECT_EQ(source("a")->volume(), 0.25f);
    game.find("a")->sendMessage("play");
    EXPECT_TRUE(source("a")->isPlaying());
    game.find("a")->sendMessage("stop");
    EXPECT_FALSE(source("a")->isPlaying());
}

TEST_F(AudioSourceTest, PlaySoundOfLogsAMissingSourceAndGoesOn) {
    load(R"(
object "Items" { object "bucket" {} object "lamp" { AudioSource { clip "click" } } }
)");
    EXPECT_FALSE(playSoundOf(game.find("Items/bucket")));
    // Counts whole log lines, so the message must appear exactly once and with the full path.
    EXPECT_EQ(std::count(game.log().history().begin(), game.log().history().end(),
                         std::string("AudioSource missing on Items/bucket")),
              1);
    EXPECT_FALSE(playSoundOf(nullptr));
    EXPECT_TRUE(playSoundOf(game.find("Items/lamp")));
    EXPECT_TRUE(source("Items/lamp")->isPlaying());
}

TEST_F(AudioSourceTest, ClickSoundsPlayThroughTheObjectsSource) {
    installClickSoundPlayer(game);
    load(R"(
object "plain" {}
object "quiet" { AudioSource { mute true } }
object "off" { AudioSource { enabled false } }
)");
    playClickSound(*game.find("plain"), "click");
    EXPECT_EQ(audio->mixer().activeVoices(), 1) << "no source: a one-shot of the game";
    EXPECT_GT(peakOf(mix(256)), 0.0f);

    playClickSound(*game.find("quiet"), "click");
    EXPECT_TRUE(source("quiet")->isPlaying()) << "its own source plays it, muted";
    // A disabled source swallows the click; there is no fallback to a one-shot of the game, which
    // would make a third voice.
    playClickSound(*game.find("off"), "click");
    EXPECT_FALSE(source("off")->isPlaying());
    // One voice for "plain" and one for the muted "quiet"; no frame has run, so neither has ended.
    EXPECT_EQ(audio->mixer().activeVoices(), 2);
}

// ---- sound names in scene data ----

struct ClipCase {
    const char* text;
    bool withAudioSystem;
    bool accepted;
};

class SoundNameTest : public ::testing::TestWithParam<ClipCase> {};

TEST_P(SoundNameTest, UnknownSoundIsALoadErrorNamingTheField) {
    const ClipCase& c = GetParam();
    Game game;
    game.makeCurrent();
    if (c.withAudioSystem) game.addSubsystem(std::make_unique<AudioSystem>(dataDir()));
    SceneLibrary scenes(ContentPaths{dataDir(), {}});
    const auto faults = scenes.loadText(game, c.text, "level.scene");
    if (c.accepted) {
        EXPECT_TRUE(faults.empty()) << faults.front();
        // The checks after this are only for rejected names.
        return;
    }
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_NE(faults[0].find("level.scene:1"), std::string::npos) << faults[0];
    EXPECT_NE(faults[0].find("field \"clip\""), std::string::npos) << faults[0];
    EXPECT_NE(faults[0].find("unknown sound \"creek\""), std::string::npos) << faults[0];
    EXPECT_EQ(game.find("door"), nullptr) << "nothing of a faulty scene is kept";
}

// Without an AudioSystem (the validation run) the data folder's definitions decide.
INSTANTIATE_TEST_SUITE_P(
    Cases, SoundNameTest,
    ::testing::Values(ClipCase{R"(object "door" { AudioSource { clip "creak" } })", true, true},
                      ClipCase{R"(object "door" { AudioSource { clip "menu_tune" } })", true, true},
                      ClipCase{R"(object "door" { AudioSource { clip "" } })", true, true},
                      ClipCase{R"(object "door" { AudioSource { clip "creek" } })", true, false},
                      ClipCase{R"(object "door" { AudioSource { clip "creak" } })", false, true},
                      ClipCase{R"(object "door" { AudioSource { clip "creek" } })", false, false}));

}  // namespace
}  // namespace kh

namespace kh {
namespace {

// The menu tune made on a worker thread: a source asked to play it meanwhile starts it once it
// is ready, and the clip is the same as one made on first use.
TEST_F(AudioSourceTest, AClipMadeInTheBackgroundStartsWhenReady) {
    load(R"(object "music" { AudioSource { clip "menu_tune"; loop true } })");
    SoundLibrary& library = audio->library();
    library.prepareInBackground(SoundLibrary::kMenuTune);
    AudioSource* music = source("music");
    // Asked to play while the clip may still be in the making; the request is kept, not dropped.
    music->play();
    // 6000 turns of at least 1 ms give the worker six seconds or more. If it is already done, the
    // body does not run at all.
    for (int i = 0; i < 6000 && library.preparing(SoundLibrary::kMenuTune); ++i) {
        EXPECT_FALSE(music->isPlaying());
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Tells a worker that ran out of time from a source that failed to start.
    ASSERT_FALSE(library.preparing(SoundLibrary::kMenuTune));
    // The source starts the waiting clip during a frame.
    frames(1);
    EXPECT_TRUE(music->isPlaying());
    ASSERT_TRUE(library.clip(SoundLibrary::kMenuTune));
    EXPECT_EQ(library.clip(SoundLibrary::kMenuTune)->seconds(), menuTune().seconds());
}

}  // namespace
}  // namespace kh
