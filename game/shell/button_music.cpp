#include "game/shell/button_music.h"

#include "engine/ui/toggle.h"
#include "game/shell/audio_manager.h"
#include "game/shell/progress_manager.h"

namespace kh {

namespace {
// The toggle shows the switch state; setting it must not click it again.
void setToggleChecked(Component& c, bool checked) {
    if (auto* t = c.getComponent<Toggle>()) t->setIsOnWithoutNotify(checked);
}
}  // namespace

void ButtonMusic::onCreate() {
    if (prefs().getInt("Music", 1) != 0) {
        setToggleChecked(*this, false);
        AudioManager::Instance()->bgSoundOn();
    } else {
        setToggleChecked(*this, true);
        AudioManager::Instance()->bgSoundOff();
    }
}

void ButtonMusic::OnClick() {
    // On a toggle the switch is the toggle: it has just flipped, checked meaning music off.
    if (auto* t = getComponent<Toggle>()) prefs().setInt("Music", t->isOn ? 0 : 1);
    if (prefs().getInt("Music", 1) != 0) {
        AudioManager::Instance()->bgSoundOn();
        prefs().setInt("Music", 1);
    } else {
        AudioManager::Instance()->bgSoundOff();
        prefs().setInt("Music", 0);
    }
}

void ButtonMusic::describe(TypeBuilder<ButtonMusic>& t) { t.message("OnClick", &ButtonMusic::OnClick); }
KH_COMPONENT(ButtonMusic)

}  // namespace kh
