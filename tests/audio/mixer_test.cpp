/*
 * Drives AudioMixer with clips of known level and checks both the sums it renders and which voices
 * are still alive. Time moves in two ways: advance() steps the voices without rendering, while
 * mixInto(), wrapped by mix(), renders frames and steps the voices by as many. Once a device is
 * open, its own thread does the stepping instead. The device tests choose the SDL driver through
 * an environment variable that the whole process shares, so they put the old value back after the
 * mixer is gone.
 */
#include "engine/audio/mixer.h"

#include <cmath>
#include <cstdlib>
#include <vector>

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/core/log.h"

namespace kh {
namespace {

constexpr int kRate = 1000;  // a small rate keeps the fixture clips short and the sums exact

// A clip of `frames` samples all at `level`.
std::shared_ptr<const AudioClip> constantClip(float level, int frames) {
    auto clip = std::make_shared<AudioClip>();
    // At this rate one frame lasts one millisecond, so 500 frames are half a second.
    clip->sampleRate = kRate;
    clip->samples.assign(static_cast<size_t>(frames), level);
    return clip;
}

std::vector<float> mix(AudioMixer& mixer, int frames) {
    // The fill of -9 lies outside the audio range, so a frame that mixInto left unwritten, or
    // merely added to, would fail the checks on the result.
    std::vector<float> out(static_cast<size_t>(frames), -9.0f);
    mixer.mixInto(out.data(), frames);
    return out;
}

TEST(AudioMixerTest, OneShotPlaysUntilItsLengthHasPassed) {
    AudioMixer mixer(kRate);
    const VoiceId id = mixer.play(constantClip(0.1f, 500), 1.0f, false);  // half a second
    // Id 0 stands for "no voice": play returns it when it refuses a clip, so a voice that started
    // needs another value.
    ASSERT_NE(id, 0u);
    EXPECT_TRUE(mixer.isPlaying(id));
    mixer.advance(0.3);
    EXPECT_TRUE(mixer.isPlaying(id));
    // 0.3 + 0.19 puts the voice at 0.49 s of 0.5 s; the 0.02 s after that carries it past the end.
    mixer.advance(0.19);
    EXPECT_TRUE(mixer.isPlaying(id));
    mixer.advance(0.02);
    EXPECT_FALSE(mixer.isPlaying(id));
    // A finished voice is neither playing nor paused, so pausing cannot be read as the opposite of
    // playing.
    EXPECT_FALSE(mixer.isPaused(id));
    EXPECT_EQ(mixer.activeVoices(), 0);
    // Frame by frame, as the game loop does it: 30 frames of 1/60 s pass half a second.
    const VoiceId again = mixer.play(constantClip(0.1f, 500), 1.0f, false);
    // 29 steps reach about 0.483 s. Step 30 lands on 0.5 s, where rounding may fall either way, so
    // a 31st is taken before the end is checked.
    for (int frame = 0; frame < 29; ++frame) mixer.advance(1.0 / 60);
    EXPECT_TRUE(mixer.isPlaying(again));
    mixer.advance(1.0 / 60);
    mixer.advance(1.0 / 60);
    EXPECT_FALSE(mixer.isPlaying(again));
}

TEST(AudioMixerTest, LoopKeepsPlayingUntilStopped) {
    AudioMixer mixer(kRate);
    const VoiceId id = mixer.play(constantClip(0.1f, 100), 1.0f, true);
    // The clip lasts 0.1 s, so this is a hundred full passes and half of the next; one large step
    // must wrap as well as many small ones.
    mixer.advance(10.05);
    EXPECT_TRUE(mixer.isPlaying(id));
    mixer.stop(id);
    EXPECT_FALSE(mixer.isPlaying(id));
    EXPECT_EQ(mix(mixer, 10), std::vector<float>(10, 0.0f));
}

TEST(AudioMixerTest, PauseHoldsThePositionAndResumeGoesOn) {
    AudioMixer mixer(kRate);
    const VoiceId id = mixer.play(constantClip(0.1f, 500), 1.0f, false);
    mixer.advance(0.4);
    mixer.pause(id);
    EXPECT_FALSE(mixer.isPlaying(id));
    EXPECT_TRUE(mixer.isPaused(id));
    mixer.advance(5.0);  // time passes, the paused voice does not move
    // Mixing a paused voice gives exact silence, the same as if it were absent.
    EXPECT_EQ(mix(mixer, 5), std::vector<float>(5, 0.0f));
    mixer.resume(id);
    EXPECT_TRUE(mixer.isPlaying(id));
    EXPECT_FALSE(mixer.isPaused(id));
    // The position goes on from 0.4 s to 0.49 s. Had the five seconds of pause counted, the voice
    // would have ended long ago.
    mixer.advance(0.09);
    EXPECT_TRUE(mixer.isPlaying(id));
    mixer.advance(0.02);
    EXPECT_FALSE(mixer.isPlaying(id));
    // Calls on a finished or unknown voice change nothing.
    mixer.resume(id);
    mixer.pause(id);
    mixer.setVolume(12345, 1.0f);
    mixer.stop(0);
    EXPECT_FALSE(mixer.isPlaying(id));
    EXPECT_FALSE(mixer.isPaused(id));
}

TEST(AudioMixerTest, VoicesSumAndVolumeMuteAndMasterScaleThem) {
    AudioMixer mixer(kRate);
    const VoiceId a = mixer.play(constantClip(0.1f, 100), 1.0f, true);
    const VoiceId b = mixer.play(constantClip(0.2f, 100), 1.0f, true);
    for (float v : mix(mixer, 8)) EXPECT_NEAR(v, 0.3f, 1e-6f);
    // Volume belongs to one voice: 0.1 + 0.2 * 0.5 = 0.2. The master then halves the sum to 0.1,
    // and muting the first voice leaves 0.2 * 0.5 * 0.5 = 0.05.
    mixer.setVolume(b, 0.5f);
    for (float v : mix(mixer, 8)) EXPECT_NEAR(v, 0.2f, 1e-6f);
    mixer.setMasterVolume(0.5f);
    EXPECT_FLOAT_EQ(mixer.masterVolume(), 0.5f);
    for (float v : mix(mixer, 8)) EXPECT_NEAR(v, 0.1f, 1e-6f);
    mixer.setMuted(a, true);
    for (float v : mix(mixer, 8)) EXPECT_NEAR(v, 0.05f, 1e-6f);
    EXPECT_TRUE(mixer.isPlaying(a));  // muted still plays
    mixer.setMasterVolume(0.0f);
    EXPECT_EQ(mix(mixer, 8), std::vector<float>(8, 0.0f));
    // The master volume is held within 0 to 1, and NaN becomes 0, since a NaN factor would turn
    // every mixed sample into NaN.
    mixer.setMasterVolume(7.0f);
    EXPECT_FLOAT_EQ(mixer.masterVolume(), 1.0f);
    mixer.setMasterVolume(std::nanf(""));
    EXPECT_FLOAT_EQ(mixer.masterVolume(), 0.0f);
}

TEST(AudioMixerTest, MixingMovesVoicesOnAndEndsOneShotsMidBuffer) {
    AudioMixer mixer(kRate);
    auto ramp = std::make_shared<AudioClip>();
    ramp->sampleRate = kRate;
    ramp->samples = {0.1f, 0.2f, 0.3f};
    const VoiceId id = mixer.play(ramp, 1.0f, false);
    // Five frames are asked of a three-frame clip: the rest of the buffer must be zero and the
    // voice must end within this one call.
    const auto out = mix(mixer, 5);
    EXPECT_NEAR(out[0], 0.1f, 1e-6f);
    EXPECT_NEAR(out[2], 0.3f, 1e-6f);
    EXPECT_EQ(out[3], 0.0f);
    EXPECT_EQ(out[4], 0.0f);
    EXPECT_FALSE(mixer.isPlaying(id));
    // A clip at twice the mixer's rate plays twice as fast.
    auto fast = std::make_shared<AudioClip>();
    // Each output frame moves two source frames, so the samples at index 0 and 2 are heard, and
    // the third output frame finds the clip over.
    fast->sampleRate = 2 * kRate;
    fast->samples = {0.0f, 0.1f, 0.2f, 0.3f};
    mixer.play(fast, 1.0f, false);
    const auto twice = mix(mixer, 3);
    EXPECT_NEAR(twice[0], 0.0f, 1e-6f);
    EXPECT_NEAR(twice[1], 0.2f, 1e-6f);
    EXPECT_EQ(twice[2], 0.0f);
}

TEST(AudioMixerTest, ManyLoudVoicesNeverWrap) {
    AudioMixer mixer(kRate);
    // The loops cancel in pairs of -0.9 and 0.9, so the loudness comes from the one-shots; with
    // room for all forty they would add up to 36.
    for (int i = 0; i < 40; ++i) mixer.play(constantClip(i % 2 ? 0.9f : -0.9f, 100), 1.0f, true);
    for (int i = 0; i < 40; ++i) mixer.play(constantClip(0.9f, 100), 1.0f, false);
    for (float v : mix(mixer, 16)) {
        EXPECT_LE(v, 1.0f);
        EXPECT_GT(v, 0.9f);  // still loud: limited, not wrapped round to negative
    }
}

TEST(AudioMixerTest, FullMixerReplacesTheOldestOneShot) {
    AudioMixer mixer(kRate);
    std::vector<VoiceId> ids;
    // Only the voice at index 3 is a one-shot. Loops must not be dropped for a new sound, which
    // leaves it as the one voice that can give way.
    for (int i = 0; i < AudioMixer::kMaxVoices; ++i) ids.push_back(mixer.play(constantClip(0.01f, 100), 1.0f, i != 3));
    const VoiceId extra = mixer.play(constantClip(0.01f, 100), 1.0f, false);
    EXPECT_TRUE(mixer.isPlaying(extra));
    EXPECT_FALSE(mixer.isPlaying(ids[3]));  // the only one-shot made room
    EXPECT_TRUE(mixer.isPlaying(ids[0]));
    EXPECT_NE(extra, ids[3]);               // ids are never reused
    mixer.stopAll();
    EXPECT_EQ(mixer.activeVoices(), 0);
}

TEST(AudioMixerTest, EmptyClipsAndOddTimesAreRefusedQuietly) {
    AudioMixer mixer(kRate);
    EXPECT_EQ(mixer.play(nullptr, 1.0f, false), 0u);
    EXPECT_EQ(mixer.play(std::make_shared<AudioClip>(), 1.0f, false), 0u);
    const VoiceId id = mixer.play(constantClip(0.1f, 100), 1.0f, false);
    // Negative and NaN steps leave the position alone; NaN needs care because every ordered
    // comparison with it is false.
    mixer.advance(-5.0);
    mixer.advance(std::nan(""));
    EXPECT_TRUE(mixer.isPlaying(id));
    mixer.mixInto(nullptr, 10);
}

TEST(AudioMixerTest, WithoutADeviceItLogsOneLineAndStillKeepsTime) {
    Log log;
    setCurrentLog(&log);
    const char* before = std::getenv("SDL_AUDIODRIVER");
    // The text is copied because setenv may invalidate the pointer from getenv. The pointer itself
    // is later tested only for null, to tell an unset variable from an empty one.
    const std::string saved = before ? before : "";
    setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
    {
        AudioMixer mixer(kRate);
        EXPECT_FALSE(mixer.openDevice());
        EXPECT_FALSE(mixer.hasDevice());
        ASSERT_EQ(log.history().size(), 1u);
        // rfind with position 0 can match only at the start, so this tests a prefix; what follows
        // may differ between systems.
        EXPECT_EQ(log.history()[0].rfind("AudioMixer: no audio device", 0), 0u) << log.history()[0];
        const VoiceId id = mixer.play(constantClip(0.1f, 100), 1.0f, false);
        mixer.advance(0.2);
        EXPECT_FALSE(mixer.isPlaying(id));
    }
    if (before) setenv("SDL_AUDIODRIVER", saved.c_str(), 1); else unsetenv("SDL_AUDIODRIVER");
    // The log is a local of this test, so the global pointer to it has to be cleared before it
    // goes out of scope.
    setCurrentLog(nullptr);
}

// A sound that counts how often its samples were made.
struct CountedSound {
    // The counter is shared because the lambda lives on inside the Sound; its copy of the pointer
    // and this member refer to the same number.
    std::shared_ptr<int> made = std::make_shared<int>(0);
    std::shared_ptr<const Sound> sound;
    explicit CountedSound(size_t frames) {
        sound = std::make_shared<const Sound>(frames, 44100, [made = made, frames] {
            ++*made;
            AudioClip clip;
            clip.samples.assign(frames, 0.25f);
            return clip;
        });
    }
};

// Without a device a sound's samples wait until something mixes them: playing it to its end
// costs nothing but its length. With a device they are made before the callback can need them.
TEST(AudioMixerTest, SamplesAreMadeOnlyWhenSomethingMixesThem) {
    {
        AudioMixer mixer;
        CountedSound once(4410), looped(4410);
        const VoiceId a = mixer.playSound(once.sound, 1.0f, false);
        const VoiceId b = mixer.playSound(looped.sound, 1.0f, true);
        // 4410 frames at 44100 Hz last 0.1 s: 0.099 s is just short of the end and 0.101 s just
        // past it.
        mixer.advance(0.099);
        EXPECT_TRUE(mixer.isPlaying(a));
        mixer.advance(0.002);
        EXPECT_FALSE(mixer.isPlaying(a));
        EXPECT_TRUE(mixer.isPlaying(b));
        EXPECT_EQ(*once.made, 0);
        EXPECT_EQ(*looped.made, 0);
        std::vector<float> out(64);
        mixer.mixInto(out.data(), 64);
        // The first mix makes the loop's samples and the second reuses them. The one-shot ended
        // before any mixing, so its samples are not made at all.
        EXPECT_EQ(*looped.made, 1);
        EXPECT_FLOAT_EQ(out[0], 0.25f);
        mixer.mixInto(out.data(), 64);
        EXPECT_EQ(*looped.made, 1);
        EXPECT_EQ(*once.made, 0);
    }
    const char* before = std::getenv("SDL_AUDIODRIVER");
    const std::string saved = before ? before : "";
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    {
        AudioMixer mixer;
        CountedSound early(44100), late(44100);
        // This voice starts before there is a device, so openDevice must make its samples; for the
        // later one playSound does so before it returns.
        mixer.playSound(early.sound, 1.0f, true);
        ASSERT_TRUE(mixer.openDevice());
        EXPECT_EQ(*early.made, 1);
        mixer.playSound(late.sound, 1.0f, true);
        EXPECT_EQ(*late.made, 1);
    }
    if (before) setenv("SDL_AUDIODRIVER", saved.c_str(), 1); else unsetenv("SDL_AUDIODRIVER");
}

TEST(AudioMixerTest, DummyDeviceOpensPlaysAndCloses) {
    const char* before = std::getenv("SDL_AUDIODRIVER");
    const std::string saved = before ? before : "";
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    {
        AudioMixer mixer;
        ASSERT_TRUE(mixer.openDevice());
        EXPECT_TRUE(mixer.openDevice());  // a second open keeps the one device
        auto clip = std::make_shared<AudioClip>();
        clip->samples.assign(44100, 0.25f);
        const VoiceId id = mixer.play(clip, 1.0f, true);
        mixer.advance(5.0);  // the device keeps time now, not advance
        EXPECT_TRUE(mixer.isPlaying(id));
        // The device's thread consumes a short one-shot (the bound only guards against a hang).
        auto blip = std::make_shared<AudioClip>();
        blip->samples.assign(2205, 0.25f);
        const VoiceId once = mixer.play(blip, 1.0f, false);
        // The voice is moved by the device's thread, so the test can only poll, for up to 1000
        // sleeps of 5 ms.
        for (int waited = 0; waited < 5000 && mixer.isPlaying(once); waited += 5) SDL_Delay(5);
        EXPECT_FALSE(mixer.isPlaying(once));
        mixer.setMasterVolume(0.0f);
        mixer.closeDevice();
        EXPECT_FALSE(mixer.hasDevice());
        // Closing the device does not end the voices: the loop is still there and counts as
        // playing.
        EXPECT_TRUE(mixer.isPlaying(id));
    }  // destroying an open mixer closes its device
    if (before) setenv("SDL_AUDIODRIVER", saved.c_str(), 1); else unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
}  // namespace kh
