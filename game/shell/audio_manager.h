#pragma once
// The persistent owner of the menu music and of the overall volume. Made from the stored
// template "AudioManager" (an object with an AudioManager and a looping music source).
#include "engine/core/core.h"

namespace kh {

class AudioSource;

class AudioManager : public Component {
public:
    /// The instance of the running game: a copy of the template "AudioManager" renamed
    /// "_AudioManager" and kept across scenes.
    static AudioManager* Instance();

    void playBackground();
    void pauseBackground();
    void stopBackground();
    /// The menu music replaces the scene's own background sound (tag "BgSoundObject").
    void bgSoundOn();
    void bgSoundOff();
    /// Overall volume 1 unless "Sound" is 0.
    void updateSoundVolume();
    void AudioVolumeOff();
    /// Pauses the music in a game scene or when "Sound" is not 1; plays it otherwise.
    void updatePlaying();

    static void describe(TypeBuilder<AudioManager>& t);

private:
    AudioSource* music() const;
    void stopTaggedBackground();
};

/// Sets the overall volume of everything the game plays (0 or 1 in this game).
void setOverallVolume(float volume);
float overallVolume();

}  // namespace kh
