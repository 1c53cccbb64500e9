/*
 * Turns the source's play, pause and stop calls into voices on the game's mixer, keeping only
 * their ids: voice_ for the main clip and onceVoices_ for overlapping one-shots. Calls that
 * concern the whole source go through forEachVoice(), so both kinds change together. A play()
 * whose clip is still being prepared starts no voice; it sets waitingForClip_, and onUpdate()
 * tries again. Volume and mute are stored here too, because every new voice has to be told them.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_system.h"

namespace kh {

AudioSystem* AudioSource::audio() {
    AudioSystem* system = game().subsystem<AudioSystem>();
    if (!system && !warnedNoAudio_) {
        warnedNoAudio_ = true;
        game().log().write("AudioSource on " + object().path() + ": the game has no AudioSystem, sound stays silent");
    }
    return system;
}

// Looks the mixer up without the log line audio() may write, so queries and stops stay quiet in a
// game with no AudioSystem.
AudioMixer* AudioSource::mixer() {
    AudioSystem* system = game().subsystem<AudioSystem>();
    return system ? &system->mixer() : nullptr;
}

const AudioMixer* AudioSource::mixer() const {
    const AudioSystem* system = game().subsystem<AudioSystem>();
    return system ? &system->mixer() : nullptr;
}

template <class F>
void AudioSource::forEachVoice(F&& fn) {
    AudioMixer* m = mixer();
    if (!m) return;
    if (voice_ != 0) fn(*m, voice_);
    for (VoiceId id : onceVoices_) fn(*m, id);
}

void AudioSource::play() {
    if (!isActiveAndEnabled()) return;
    AudioSystem* system = audio();
    if (!system) return;
    AudioMixer& m = system->mixer();
    // Only the main voice restarts; one-shots sound on. The mixer ignores id 0 and finished ids,
    // so no check is needed.
    m.stop(voice_);
    voice_ = 0;
    auto sound = system->library().sound(clip.name);
    waitingForClip_ = !sound && system->library().preparing(clip.name);  // it starts when ready
    if (waitingForClip_) return;
    // A name with neither a sound nor one in preparation arrives here as null: playSound() returns
    // 0 and setMuted() then finds no voice.
    voice_ = m.playSound(std::move(sound), volume_, loop);
    m.setMuted(voice_, mute);
    muteApplied_ = mute;
    if (paused_) unPause();  // a restart is heard, and so are the one-shots it held
}

void AudioSource::playOnce() { playClipOnce(clip.name); }

void AudioSource::playClipOnce(const std::string& name) {
    if (!isActiveAndEnabled()) return;
    AudioSystem* system = audio();
    if (!system) return;
    AudioMixer& m = system->mixer();
    // Ids of ended voices are dropped before another is added, or the list would grow with every
    // shot. Paused ones must stay, since unPause() reaches them only through this list.
    std::erase_if(onceVoices_, [&m](VoiceId id) { return !m.isPlaying(id) && !m.isPaused(id); });
    const VoiceId id = m.playSound(system->library().sound(name), volume_, false);
    if (id == 0) return;
    m.setMuted(id, mute);
    if (paused_) m.pause(id);  // joins the held sounds; unPause() lets it go with them
    onceVoices_.push_back(id);
}

void AudioSource::pause() {
    // Has to come before the voices are paused, as isPlaying() is false afterwards.
    if (isPlaying()) paused_ = true;  // pausing silence holds nothing for unPause() to continue
    forEachVoice([](AudioMixer& m, VoiceId id) { m.pause(id); });
}

void AudioSource::unPause() {
    paused_ = false;
    forEachVoice([](AudioMixer& m, VoiceId id) { m.resume(id); });
}

void AudioSource::stop() {
    waitingForClip_ = false;
    forEachVoice([](AudioMixer& m, VoiceId id) { m.stop(id); });
    voice_ = 0;
    onceVoices_.clear();
    paused_ = false;
}

bool AudioSource::isPaused() const {
    const AudioMixer* m = mixer();
    if (!paused_ || !m) return false;
    if (m->isPaused(voice_)) return true;
    return std::any_of(onceVoices_.begin(), onceVoices_.end(), [m](VoiceId id) { return m->isPaused(id); });
}

bool AudioSource::isPlaying() const {
    const AudioMixer* m = mixer();
    if (!m) return false;
    if (m->isPlaying(voice_)) return true;
    return std::any_of(onceVoices_.begin(), onceVoices_.end(), [m](VoiceId id) { return m->isPlaying(id); });
}

void AudioSource::setVolume(float v) {
    volume_ = std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f);
    forEachVoice([this](AudioMixer& m, VoiceId id) { m.setVolume(id, volume_); });
}

void AudioSource::setMute(bool on) {
    mute = on;
    muteApplied_ = on;
    forEachVoice([on](AudioMixer& m, VoiceId id) { m.setMuted(id, on); });
}

void AudioSource::setClip(std::string name) {
    if (name == clip.name) return;
    if (AudioSystem* system = game().subsystem<AudioSystem>(); system && !name.empty() && !system->library().has(name)) {
        game().log().write("AudioSource on " + object().path() + ": unknown sound \"" + name + "\", clip unchanged");
        return;
    }
    // One-shots already started keep sounding; only the main voice belongs to the old clip.
    if (AudioMixer* m = mixer()) m->stop(voice_);
    voice_ = 0;
    clip.name = std::move(name);
}

void AudioSource::onEnable() {
    // Enabling can happen repeatedly, but playOnAwake counts only the first time.
    if (awoken_) return;
    setVolume(volume_);  // scene data may give any number; keep it in 0..1 like the setter
    awoken_ = true;
    if (playOnAwake) play();
}

void AudioSource::onUpdate() {
    // play() sets the waiting flag anew, so a preparation that ends without a sound also ends the
    // wait.
    if (waitingForClip_)
        if (AudioSystem* system = audio(); system && !system->library().preparing(clip.name)) play();
    // `mute` is a public field, so a direct write reaches the running voices here, at the next
    // update.
    if (mute != muteApplied_) setMute(mute);
}

void AudioSource::onDisable() { stop(); }

void AudioSource::onDestroy() { stop(); }

bool playSoundOf(SceneObject* object) {
    if (!object) {
        logLine("AudioSource missing on (no object)");
        return false;
    }
    auto* source = object->get<AudioSource>();
    if (!source) {
        object->game().log().write("AudioSource missing on " + object->path());
        return false;
    }
    source->play();
    return true;
}

KH_COMPONENT(AudioSource)

}  // namespace kh
