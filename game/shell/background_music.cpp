/*
 * Keeps one music object alive across scenes and switches its sound with the stored "Music"
 * preference. A new object either gives way to the persistent one or becomes it, starts its source
 * and applies the preference.
 */
#include "game/shell/background_music.h"

#include "engine/audio/audio_source.h"
#include "game/shell/progress_manager.h"

namespace kh {

BackgroundMusic* BackgroundMusic::getInstance() {
    Game* game = Game::current();
    for (auto* m : game->findComponents<BackgroundMusic>(true))
        if (m->object().persistent()) return m;
    return nullptr;
}

void BackgroundMusic::onCreate() {
    BackgroundMusic* existing = getInstance();
    if (existing && existing != this) {
        game().destroy(&object());
        return;
    }
    game().dontDestroyOnLoad(&object());
    // Started here because playBgMusic only changes the volume and the enabled state and does not
    // call play.
    if (auto* s = getComponent<AudioSource>()) s->play();
    playBgMusic(prefs().getInt("Music", 1) != 0);
}

void BackgroundMusic::playBgMusic(bool isPlaying) {
    auto* s = getComponent<AudioSource>();
    if (isPlaying) {
        // Stored before the source is looked at, so the choice is kept even on an object without
        // one.
        prefs().setInt("Music", 1);
        if (s) {
            s->setEnabled(true);
            s->setVolume(1);
        }
    } else {
        prefs().setInt("Music", 0);
        if (s) {
            s->setVolume(0);
            s->setEnabled(false);
        }
    }
}

void BackgroundMusic::describe(TypeBuilder<BackgroundMusic>& t) {
    t.method("playBgMusic", &BackgroundMusic::playBgMusic);
}
KH_COMPONENT(BackgroundMusic)

}  // namespace kh
