/*
 * Controls the menu music through the AudioSource on the manager's own object, and the master
 * volume through the game's AudioSystem. The play, pause and stop calls act on that one source and
 * do nothing when the object has none. bgSoundOn and bgSoundOff first stop the scene's tagged
 * sound, then start or stop the music. updatePlaying settles the music from the active scene and
 * the "Sound" preference; it leaves the volume alone.
 */
#include "game/shell/audio_manager.h"

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/device/pref_store.h"
#include "game/shell/progress_manager.h"
#include "game/shell/scenes_manager.h"

namespace kh {

void setOverallVolume(float volume) {
    if (auto* audio = Game::current()->subsystem<AudioSystem>()) audio->setMasterVolume(volume);
}

// Without an audio system the answer is 1, the same as full volume.
float overallVolume() {
    auto* audio = Game::current()->subsystem<AudioSystem>();
    return audio ? audio->masterVolume() : 1.0f;
}

AudioManager* AudioManager::Instance() {
    Game& game = *Game::current();
    // Both tests count: a manager that is not persistent or has another name is passed over.
    for (auto* m : game.findComponents<AudioManager>(true))
        if (m->object().persistent() && m->object().name() == "_AudioManager") return m;
    SceneObject* copy = game.instantiateTemplate("AudioManager");
    if (!copy) {  // the game data lacks the template: a silent manager keeps the game going
        copy = game.createObject("AudioManager");
        copy->add<AudioManager>();
    }
    // The new name and the persistence are what the search above looks for; without either, the
    // next call would make another manager.
    copy->setName("_AudioManager");
    game.dontDestroyOnLoad(copy);
    auto* manager = copy->get<AudioManager>();
    if (!manager) manager = copy->add<AudioManager>();
    return manager;
}

AudioSource* AudioManager::music() const { return object().get<AudioSource>(); }

void AudioManager::playBackground() {
    AudioSource* m = music();
    // A source that is already playing is left alone, so repeated calls do not restart the music.
    // A paused one is resumed instead of played anew.
    if (!m || m->isPlaying()) return;
    if (m->isPaused())
        m->unPause();
    else
        m->play();
}

void AudioManager::pauseBackground() {
    if (AudioSource* m = music()) m->pause();
}

void AudioManager::stopBackground() {
    if (AudioSource* m = music()) m->stop();
}

void AudioManager::stopTaggedBackground() {
    if (SceneObject* bg = game().findWithTag("BgSoundObject"))
        if (auto* s = bg->get<AudioSource>()) s->stop();
}

void AudioManager::bgSoundOn() {
    stopTaggedBackground();
    playBackground();
}

void AudioManager::bgSoundOff() {
    stopTaggedBackground();
    stopBackground();
}

void AudioManager::updateSoundVolume() { setOverallVolume(prefs().getInt("Sound", 1) != 0 ? 1.0f : 0.0f); }

void AudioManager::AudioVolumeOff() { setOverallVolume(0); }

void AudioManager::updatePlaying() {
    AudioSource* m = music();
    if (!m) return;
    bool inLevel = ScenesManager::isGameScene(game().activeSceneName());
    // Only the value 1 lets the music play. With "Sound" at 2 it is paused here, although
    // updateSoundVolume gives 2 the full volume.
    if (inLevel || prefs().getInt("Sound", 1) != 1) {
        if (m->isPlaying()) m->pause();
    } else if (!m->isPlaying()) {
        playBackground();
    }
}

void AudioManager::describe(TypeBuilder<AudioManager>& t) {
    t.method("playBackground", &AudioManager::playBackground)
        .method("pauseBackground", &AudioManager::pauseBackground)
        .method("stopBackground", &AudioManager::stopBackground)
        .method("bgSoundOn", &AudioManager::bgSoundOn)
        .method("bgSoundOff", &AudioManager::bgSoundOff)
        .method("updateSoundVolume", &AudioManager::updateSoundVolume)
        .method("AudioVolumeOff", &AudioManager::AudioVolumeOff)
        .method("updatePlaying", &AudioManager::updatePlaying);
}

KH_COMPONENT(AudioManager)

}  // namespace kh
