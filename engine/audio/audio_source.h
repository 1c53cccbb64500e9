#pragma once
// A sound source on a scene object: one clip by name, played on the game's AudioSystem with the
// source's volume, loop and mute. A disabled source (or one on an inactive object) is silent:
// play() does nothing, and disabling it stops what it plays.
#include <string>
#include <vector>

#include "engine/audio/mixer.h"
#include "engine/audio/sound_field.h"
#include "engine/core/core.h"
#include "engine/tween/tween_targets.h"

namespace kh {

class AudioSystem;

class AudioSource : public Component, public VolumeControl {
public:
    SoundName clip;           // a sound of data/sounds ("creak", "menu_tune")
    bool loop = false;
    bool playOnAwake = false; // plays when the source is enabled the first time
    bool mute = false;        // a muted source plays on without being heard

    /// Starts the clip from the beginning (restarting it if it plays); nothing when disabled.
    void play();
    /// Plays the clip once more over whatever already plays; nothing when disabled.
    void playOnce();
    /// Plays sound `name` once over whatever plays, at this source's volume and mute.
    void playClipOnce(const std::string& name);
    /// Holds every sound of this source where it is.
    void pause();
    /// Continues what pause() held.
    void unPause();
    /// Ends every sound of this source.
    void stop();
    /// True while any sound of this source is heard (or muted): false when stopped, finished, paused.
    bool isPlaying() const;
    /// True while pause() holds a sound of this source that unPause() would continue.
    bool isPaused() const;

    /// Loudness 0..1 (outside values are clamped, NaN counts as 0); applies to what plays now.
    float volume() const override { return volume_; }
    void setVolume(float v) override;
    void setMute(bool on);
    /// Chooses another clip (stopping the current one); an unknown name is logged and ignored.
    void setClip(std::string name);
    const std::string& clipName() const { return clip.name; }

    static void describe(TypeBuilder<AudioSource>& t) {
        t.field("clip", &AudioSource::clip)
            .field("volume", &AudioSource::volume_)
            .field("loop", &AudioSource::loop)
            .field("playOnAwake", &AudioSource::playOnAwake)
            .field("mute", &AudioSource::mute);
        t.method("play", &AudioSource::play);
        t.method("playOnce", &AudioSource::playOnce);
        t.method("playClipOnce", &AudioSource::playClipOnce);
        t.method("pause", &AudioSource::pause);
        t.method("unPause", &AudioSource::unPause);
        t.method("stop", &AudioSource::stop);
        t.method("setVolume", &AudioSource::setVolume);
        t.method("setMute", &AudioSource::setMute);
        t.method("setClip", &AudioSource::setClip);
    }

protected:
    void onEnable() override;
    void onUpdate() override;
    void onDisable() override;
    void onDestroy() override;

private:
    // Scene-set like the public fields; kept private because VolumeControl names the accessor volume().
    float volume_ = 1;
    VoiceId voice_ = 0;                  // the clip started by play()
    std::vector<VoiceId> onceVoices_;    // overlapping plays, pruned as they finish
    bool paused_ = false;
    bool awoken_ = false;                // the first enable has happened
    bool muteApplied_ = false;           // what the voices were last told, to follow direct writes to `mute`
    bool warnedNoAudio_ = false;
    bool waitingForClip_ = false;        // play() came while the clip was still being made

    AudioMixer* mixer();
    const AudioMixer* mixer() const;
    AudioSystem* audio();
    template <class F>
    void forEachVoice(F&& fn);
};

/// Plays the AudioSource on `object`. When it has none, writes "AudioSource missing on <path>"
/// to the log and returns false, so the caller's step can go on.
bool playSoundOf(SceneObject* object);

}  // namespace kh
