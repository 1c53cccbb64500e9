#include "game/ui/settings.h"

#include "engine/anim/animator.h"
#include "game/shell/audio_manager.h"
#include "game/shell/progress_manager.h"
#include "game/ui/levels_help.h"

namespace kh {

void Settings::onStart() {
    buttonActive = true;
    AudioManager* audio = AudioManager::Instance();
    audio->stopBackground();
    if (prefs().getInt("Sound", 1) == 2) audio->bgSoundOff();
}

void Settings::OnClick() {
    if (!buttonActive) return;
    buttonActive = false;
    triggerShowMenu(game(), "main_menu");
    triggerShowMenu(game(), "title_bg");
    isMenuShowing = !isMenuShowing;
    Clock& clock = game().clock();
    if (clock.timeScale() != 0) {
        // Only one panel at a time: the hint goes, and its button waits for the close.
        for (auto* hints : game().findComponents<LevelsHelp>(true)) {
            hints->closeIfOpen();
            hints->hideHelpButton();
            hints->showHelpButton();
        }
        invoke("onGamePause", 0.5f);
    } else {
        clock.setTimeScale(1);
        invoke("activateButton", 1.0f);
        AudioManager::Instance()->updateSoundVolume();
    }
}

void Settings::onGamePause() {
    buttonActive = true;
    game().clock().setTimeScale(0);
    setOverallVolume(0);
}

void Settings::activateButton() { buttonActive = true; }

void Settings::closeIfOpen() {
    if (!isMenuShowing) return;
    cancelInvoke("onGamePause");
    buttonActive = false;
    triggerShowMenu(game(), "main_menu");
    triggerShowMenu(game(), "title_bg");
    isMenuShowing = false;
    game().clock().setTimeScale(1);
    invoke("activateButton", 1.0f);
    AudioManager::Instance()->updateSoundVolume();
}

void Settings::triggerShowMenu(Game& game, const char* name) {
    if (SceneObject* o = game.find(name))
        if (auto* animator = o->get<Animator>()) animator->setTrigger("show_menu");
}

void Settings::runClockToLeave(Game& game) {
    if (game.clock().timeScale() == 0) game.clock().setTimeScale(1);
    for (auto* settings : game.findComponents<Settings>(true)) settings->cancelInvoke("onGamePause");
}

void Settings::describe(TypeBuilder<Settings>& t) {
    t.field("isMenuShowing", &Settings::isMenuShowing).field("buttonActive", &Settings::buttonActive);
    t.message("OnClick", &Settings::OnClick);
    t.method("onGamePause", &Settings::onGamePause).method("activateButton", &Settings::activateButton)
        .method("closeIfOpen", &Settings::closeIfOpen);
}

KH_COMPONENT(Settings)

}  // namespace kh
