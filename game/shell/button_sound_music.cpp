/*
 * Moves the "Sound" preference one state on with each click and keeps the two marks, the overall
 * volume and the menu music in step with it. onStart applies the stored state without changing it,
 * while OnClick stores the next state and applies that.
 */
#include "game/shell/button_sound_music.h"

#include "game/shell/audio_manager.h"
#include "game/shell/progress_manager.h"

namespace kh {

void ButtonSoundMusic::show(ObjectRef& o, bool on) {
    if (SceneObject* x = o.get()) x->setActive(on);
}

void ButtonSoundMusic::onStart() {
    int sound = prefs().getInt("Sound", 1);
    AudioManager* audio = AudioManager::Instance();
    if (sound == 0) {
        show(checkmark, true);
        // The volume alone makes this state silent; the music source is not stopped.
        setOverallVolume(0);
        show(bgMusicDesignation, false);
    } else if (sound == 1) {
        show(checkmark, false);
        setOverallVolume(1);
        show(bgMusicDesignation, true);
        audio->bgSoundOn();
    } else {
        show(checkmark, false);
        setOverallVolume(1);
        show(bgMusicDesignation, false);
        audio->bgSoundOff();
    }
}

void ButtonSoundMusic::OnClick() {
    int sound = prefs().getInt("Sound", 1);
    AudioManager* audio = AudioManager::Instance();
    // The branches test the old state and apply the new one: a stored 1 becomes 2, so the volume
    // stays at 1 while the music stops.
    if (sound == 0) {
        prefs().setInt("Sound", 1);
        setOverallVolume(1);
        show(checkmark, false);
        show(bgMusicDesignation, true);
        audio->bgSoundOn();
    } else if (sound == 1) {
        prefs().setInt("Sound", 2);
        setOverallVolume(1);
        show(checkmark, false);
        show(bgMusicDesignation, false);
        audio->bgSoundOff();
    } else {
        // Any value other than 0 and 1 lands here, so a stored 5 also goes to 0 and is back in the
        // cycle.
        prefs().setInt("Sound", 0);
        setOverallVolume(0);
        show(bgMusicDesignation, false);
        show(checkmark, true);
    }
}

void ButtonSoundMusic::describe(TypeBuilder<ButtonSoundMusic>& t) {
    t.field("checkmark", &ButtonSoundMusic::checkmark).field("bgMusicDesignation", &ButtonSoundMusic::bgMusicDesignation);
    t.message("OnClick", &ButtonSoundMusic::OnClick);
}
KH_COMPONENT(ButtonSoundMusic)

}  // namespace kh
