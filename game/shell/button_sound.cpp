#include "game/shell/button_sound.h"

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

void ButtonSound::onStart() {
    int sound = prefs().getInt("Sound", 1);
    setToggleChecked(*this, sound == 0);
    setOverallVolume(sound != 0 ? 1.0f : 0.0f);
}

void ButtonSound::OnClick() {
    int sound = prefs().getInt("Sound", 1);
    prefs().setInt("Sound", sound == 0 ? 1 : 0);
    // In the open toolbox the paused level stays silent; its close applies the switch.
    if (game().clock().timeScale() == 0 && sound == 0) return;
    setOverallVolume(sound != 0 ? 0.0f : 1.0f);
}

void ButtonSound::describe(TypeBuilder<ButtonSound>& t) { t.message("OnClick", &ButtonSound::OnClick); }
KH_COMPONENT(ButtonSound)

}  // namespace kh
