/*
 * Mixes a fixed array of voices into a mono float stream and tracks when each one ends. The game
 * starts and changes voices by id while SDL's callback reads them in mixInto(), so mutex_ guards
 * the array. An id finds its slot only while that voice is unfinished, which makes calls with
 * stale ids do nothing. Positions change through move(): frame by frame in mixInto(), or in one
 * stride in advance() when no device is open.
 */
#include "engine/audio/mixer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <SDL.h>

#include "engine/core/log.h"

namespace kh {

namespace {

// NaN is tested first because std::clamp would hand it back unchanged, and it would then spread
// through the mix.
float clampVolume(float volume) { return std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f); }

}  // namespace

// Later code divides by the rate to get each voice's step, so zero and negative rates fall back to
// 44100.
AudioMixer::AudioMixer(int sampleRate) : sampleRate_(sampleRate > 0 ? sampleRate : 44100) {}

AudioMixer::~AudioMixer() { closeDevice(); }

bool AudioMixer::openDevice() {
    if (device_ != 0) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        logLine(std::string("AudioMixer: no audio device (") + SDL_GetError() + "), sound stays silent");
        return false;
    }
    SDL_AudioSpec want{};
    want.freq = sampleRate_;
    want.format = AUDIO_F32SYS;
    want.channels = 1;
    want.samples = 512;  // about 12 ms: short enough for a tap to sound at once
    want.callback = &AudioMixer::audioCallback;
    want.userdata = this;
    SDL_AudioSpec have{};
    // No changes allowed: SDL converts our float mono stream to whatever the device wants.
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device == 0) {
        logLine(std::string("AudioMixer: no audio device (") + SDL_GetError() + "), sound stays silent");
        // Balances the SDL_InitSubSystem above, as SDL counts these calls and closeDevice()
        // returns early while device_ is 0.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    {
        // What already plays is mixed from the first callback on: its samples are made now.
        std::lock_guard lock(mutex_);
        for (auto& voice : voices_)
            if (voice.sound && !voice.finished) voice.samples = voice.sound->clip().get();
    }
    device_ = device;
    // SDL opens devices paused, so callbacks begin only here, once the running voices have their
    // samples.
    SDL_PauseAudioDevice(device, 0);
    return true;
}

void AudioMixer::closeDevice() {
    if (device_ == 0) return;
    // Must not be called with mutex_ held: a running callback may be waiting for the lock while
    // this waits for the callback, and neither would finish.
    SDL_CloseAudioDevice(device_);  // waits for a running callback to return
    device_ = 0;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioMixer::audioCallback(void* self, unsigned char* stream, int length) {
    auto* mixer = static_cast<AudioMixer*>(self);
    // SDL gives the length in bytes, and in mono one float is one frame: 2048 bytes are 512
    // frames.
    mixer->mixInto(reinterpret_cast<float*>(stream), length / static_cast<int>(sizeof(float)));
}

// Callers hold mutex_ already; it is not recursive, so locking here would hang. The pointer is
// good only until they release it, as the slot may then be reused.
AudioMixer::Voice* AudioMixer::find(VoiceId id) {
    if (id == 0) return nullptr;
    for (auto& voice : voices_)
        if (voice.id == id && voice.sound && !voice.finished) return &voice;
    return nullptr;
}

const AudioMixer::Voice* AudioMixer::find(VoiceId id) const { return const_cast<AudioMixer*>(this)->find(id); }

VoiceId AudioMixer::play(std::shared_ptr<const AudioClip> clip, float volume, bool loop) {
    if (!clip || clip->samples.empty() || clip->sampleRate <= 0) return 0;
    return playSound(std::make_shared<const Sound>(std::move(clip)), volume, loop);
}

VoiceId AudioMixer::playSound(std::shared_ptr<const Sound> sound, float volume, bool loop) {
    if (!sound || sound->frames() == 0 || sound->sampleRate() <= 0) return 0;
    // Done before taking the lock, so that making a long sound does not keep the audio callback
    // waiting.
    const AudioClip* samples = sound->made() || device_ != 0 ? sound->clip().get() : nullptr;
    std::lock_guard lock(mutex_);
    Voice* slot = nullptr;
    for (auto& voice : voices_) {
        if (!voice.sound || voice.finished) {
            slot = &voice;
            break;
        }
    }
    if (!slot) {  // every voice busy: the oldest one-shot makes room
        // Ids only count upwards, so the smallest belongs to the one-shot started first. Paused
        // one-shots can be replaced too, loops cannot.
        for (auto& voice : voices_)
            if (!voice.loop && (!slot || voice.id < slot->id)) slot = &voice;
    }
    if (!slot) {
        logLine("AudioMixer: every voice is a loop, sound dropped");
        return 0;
    }
    *slot = Voice{};
    slot->sound = std::move(sound);
    slot->samples = samples;
    slot->id = nextId_++;
    // A 22050 Hz sound on a 44100 Hz mixer gets step 0.5, so each of its frames spans two output
    // frames.
    slot->step = static_cast<double>(slot->sound->sampleRate()) / sampleRate_;
    slot->volume = clampVolume(volume);
    slot->loop = loop;
    return slot->id;
}

void AudioMixer::stop(VoiceId id) {
    std::lock_guard lock(mutex_);
    if (Voice* voice = find(id)) *voice = Voice{};
}

void AudioMixer::pause(VoiceId id) {
    std::lock_guard lock(mutex_);
    if (Voice* voice = find(id)) voice->paused = true;
}

void AudioMixer::resume(VoiceId id) {
    std::lock_guard lock(mutex_);
    if (Voice* voice = find(id)) voice->paused = false;
}

void AudioMixer::setVolume(VoiceId id, float volume) {
    std::lock_guard lock(mutex_);
    if (Voice* voice = find(id)) voice->volume = clampVolume(volume);
}

void AudioMixer::setMuted(VoiceId id, bool muted) {
    std::lock_guard lock(mutex_);
    if (Voice* voice = find(id)) voice->muted = muted;
}

bool AudioMixer::isPlaying(VoiceId id) const {
    std::lock_guard lock(mutex_);
    const Voice* voice = find(id);
    return voice && !voice->paused;
}

bool AudioMixer::isPaused(VoiceId id) const {
    std::lock_guard lock(mutex_);
    const Voice* voice = find(id);
    return voice && voice->paused;
}

void AudioMixer::setMasterVolume(float volume) {
    std::lock_guard lock(mutex_);
    master_ = clampVolume(volume);
}

float AudioMixer::masterVolume() const {
    std::lock_guard lock(mutex_);
    return master_;
}

void AudioMixer::stopAll() {
    std::lock_guard lock(mutex_);
    for (auto& voice : voices_) voice = Voice{};
}

int AudioMixer::activeVoices() const {
    std::lock_guard lock(mutex_);
    return static_cast<int>(std::count_if(voices_.begin(), voices_.end(),
                                          [](const Voice& v) { return v.sound && !v.finished; }));
}

void AudioMixer::move(Voice& voice, double frames) {
    voice.position += frames * voice.step;
    const double length = static_cast<double>(voice.sound->frames());
    if (voice.position < length) return;
    if (voice.loop)
        voice.position = std::fmod(voice.position, length);
    else
        voice.finished = true;
}

void AudioMixer::advance(double seconds) {
    std::lock_guard lock(mutex_);
    // Finished voices give their clips back here, on the main thread, never in the callback.
    for (auto& voice : voices_)
        if (voice.finished) voice = Voice{};
    // The negated comparison also turns away NaN. Infinity is refused because its remainder in
    // move() would be NaN and lose a loop's position.
    if (device_ != 0 || !(seconds > 0) || !std::isfinite(seconds)) return;
    const double frames = seconds * sampleRate_;
    for (auto& voice : voices_)
        if (voice.sound && !voice.finished && !voice.paused) move(voice, frames);
}

void AudioMixer::mixInto(float* out, int frames) {
    if (!out || frames <= 0) return;
    std::fill(out, out + frames, 0.0f);
    std::lock_guard lock(mutex_);
    for (auto& voice : voices_) {
        if (!voice.sound || voice.finished || voice.paused) continue;
        if (!voice.samples) voice.samples = voice.sound->clip().get();
        const float* samples = voice.samples->samples.data();
        const size_t length = voice.samples->samples.size();
        const float gain = voice.muted ? 0.0f : voice.volume;
        for (int i = 0; i < frames; ++i) {
            // Linear interpolation between neighbouring clip frames (exact when step is 1).
            const size_t at = static_cast<size_t>(voice.position);
            const float fraction = static_cast<float>(voice.position - static_cast<double>(at));
            // The last frame has no right-hand neighbour. A loop blends towards frame 0, so
            // position 3.5 of 4 lies halfway between frames 3 and 0; a one-shot holds its last
            // value.
            const size_t next = at + 1 < length ? at + 1 : (voice.loop ? 0 : at);
            const float sample = samples[at] + fraction * (samples[next] - samples[at]);
            out[i] += gain * sample;
            move(voice, 1.0);
            // Past the end of a one-shot the position no longer points into its samples, so
            // reading on would leave the buffer.
            if (voice.finished) break;
        }
    }
    // Limiting comes after the sum and the master volume, since several voices together can exceed
    // 1 even when each stays within it. The lock is still held, so master_ cannot change midway.
    for (int i = 0; i < frames; ++i) out[i] = softLimit(out[i] * master_, kMixKnee, 1.0f);
}

}  // namespace kh
