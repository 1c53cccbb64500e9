/*
 * A tap and the openMenu method share one path to the main menu, which sets the clock running
 * before the scene changes.
 */
#include "game/ui/button_back.h"

#include "game/shell/scenes_manager.h"
#include "game/ui/settings.h"

namespace kh {

void ButtonBack::OnClick() { openMenu(); }

void ButtonBack::openMenu() {
    Settings::runClockToLeave(game());
    ScenesManager::Instance()->changeScene("MainMenu");
}

void ButtonBack::describe(TypeBuilder<ButtonBack>& t) {
    t.message("OnClick", &ButtonBack::OnClick);
    t.method("openMenu", &ButtonBack::openMenu);
}

KH_COMPONENT(ButtonBack)

}  // namespace kh
