#include "game/ui/main_menu_button.h"

#include "game/shell/scenes_manager.h"
#include "game/ui/settings.h"

namespace kh {

void MainMenuButton::OnClick() {
    Settings::runClockToLeave(game());
    Settings::triggerShowMenu(game(), "main_menu");
    invoke("openMenu", 0.5f);
}

void MainMenuButton::openMenu() { ScenesManager::Instance()->changeScene("MainMenu"); }

void MainMenuButton::describe(TypeBuilder<MainMenuButton>& t) {
    t.message("OnClick", &MainMenuButton::OnClick);
    t.method("openMenu", &MainMenuButton::openMenu);
}

KH_COMPONENT(MainMenuButton)

}  // namespace kh
