#include "game/ui/button_back_go_menu.h"

#include <exception>

#include "engine/input/input.h"
#include "game/ads/house_ad_panel.h"
#include "game/shell/scenes_manager.h"
#include "game/ui/settings.h"

namespace kh {

void ButtonBackGoMenu::onUpdate() {
    try {
        Input* input = game().subsystem<Input>();
        if (!input || !input->keyDown(Key::Escape)) return;
        if (HouseAdPanel::fullScreenUp(game())) return;  // the advert closes, the level stays
        // A paused level must not take its stopped clock to the menu.
        Settings::runClockToLeave(game());
        ScenesManager::Instance()->changeScene("MainMenu");
    } catch (const std::exception&) {
        game().log().write("ButtonBackGoMenu.class Error");
    }
}

KH_COMPONENT(ButtonBackGoMenu)

}  // namespace kh
