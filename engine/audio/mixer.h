#pragma once
// Plays clips on a fixed set of voices and mixes them into one mono stream for SDL's audio
// thread. Without a device it still keeps time (advance), so a clip finishes after its length
// in every run, headless or not; a sound's samples are only made once something mixes them.
#include <array>
#include <cstdint>
#include <memory>
#include <mutex>

#include "engine/audio/sound.h"
#include "engine/audio/synth.h"

namespace kh {

/// Names one play of a clip; 0 is no voice. Never reused within a mixer.
using VoiceId = std::uint64_t;

class AudioMixer {
public:
    /// Voices that can sound at once; a further play replaces the oldest one-shot voice.
    static constexpr int kMaxVoices = 48;
    /// Mix level where the soft limit of the sum starts to bend.
    static constexpr float kMixKnee = 0.8f;

    /// A silent mixer (no device yet) running at `sampleRate` frames a second.
    explicit AudioMixer(int sampleRate = 44100);
    ~AudioMixer();
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    /// Opens the default output (float32 mono, mixed in SDL's callback), making the samples of
    /// the voices already playing first. False, with one log line, when there is no audio
    /// device: the mixer then goes on silently via advance().
    bool openDevice();
    /// Closes the device (if open); voices stay as they are and advance() keeps time again.
    void closeDevice();
    /// True while a device is open.
    bool hasDevice() const { return device_ != 0; }
    int sampleRate() const { return sampleRate_; }

    /// Starts `clip` at `volume` (0..1), looping or once; 0 for a null or empty clip.
    VoiceId play(std::shared_ptr<const AudioClip> clip, float volume = 1.0f, bool loop = false);
    /// Starts `sound` the same way. With a device open its samples are made here, on the caller's
    /// thread, never in the audio callback; without one only its length counts until mixInto.
    VoiceId playSound(std::shared_ptr<const Sound> sound, float volume = 1.0f, bool loop = false);
    /// Ends the voice; unknown or finished ids are ignored.
    void stop(VoiceId id);
    /// Holds the voice at its position until resume().
    void pause(VoiceId id);
    /// Continues a paused voice.
    void resume(VoiceId id);
    /// Volume of one voice, 0..1 (values outside are clamped).
    void setVolume(VoiceId id, float volume);
    /// A muted voice keeps playing (and finishing) without being heard.
    void setMuted(VoiceId id, bool muted);
    /// True while the voice sounds: false once stopped, finished or while paused.
    bool isPlaying(VoiceId id) const;
    /// True while the voice is paused.
    bool isPaused(VoiceId id) const;
    /// Overall volume of the mix, 0..1 (values outside are clamped, NaN counts as 0).
    void setMasterVolume(float volume);
    float masterVolume() const;
    /// Ends every voice.
    void stopAll();
    /// Voices still held (playing or paused).
    int activeVoices() const;

    /// Without a device: moves every voice on by `seconds`, finishing one-shot clips. Does
    /// nothing while a device is open (the device keeps time then).
    void advance(double seconds);
    /// Mixes the next `frames` mono frames into `out` (overwriting it) and moves the voices on.
    /// The audio callback's work; tests call it directly (samples not made yet are made here).
    void mixInto(float* out, int frames);

private:
    struct Voice {
        std::shared_ptr<const Sound> sound;  // released on the main thread only
        const AudioClip* samples = nullptr;  // the sound's samples, once made
        VoiceId id = 0;
        double position = 0;  // in clip frames
        double step = 1;      // clip frames per output frame
        float volume = 1;
        bool loop = false;
        bool paused = false;
        bool muted = false;
        bool finished = false;  // set by the mixing; the slot is free for reuse
    };

    static void audioCallback(void* self, unsigned char* stream, int length);
    Voice* find(VoiceId id);
    const Voice* find(VoiceId id) const;
    /// Moves one voice on by `frames` output frames; marks it finished at its end.
    static void move(Voice& voice, double frames);

    const int sampleRate_;
    mutable std::mutex mutex_;
    std::array<Voice, kMaxVoices> voices_{};
    VoiceId nextId_ = 1;
    float master_ = 1.0f;
    std::uint32_t device_ = 0;
};

}  // namespace kh
