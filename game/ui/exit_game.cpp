#include "game/ui/exit_game.h"

#include <stdexcept>

#include "engine/input/input.h"
#include "game/ads/house_ad_panel.h"

namespace kh {

void ExitGame::OnClick() { showBanner(); }

void ExitGame::showBanner() {
    try {
        game().quit();
    } catch (...) {
        // Nothing to do when quitting itself fails.
    }
}

void ExitGame::OnTouchClick(Vec2) { showBanner(); }

void ExitGame::onUpdate() {
    try {
        Input* input = game().subsystem<Input>();
        if (!input) throw std::runtime_error("no input");
        // Over a full-screen advert the Back key closes the advert instead.
        if (input->keyDown(Key::Escape) && !HouseAdPanel::fullScreenUp(game())) showBanner();
    } catch (const std::exception&) {
        logLine("ExitGame.class Error");
    }
}

void ExitGame::describe(TypeBuilder<ExitGame>& t) {
    t.message("OnClick", &ExitGame::OnClick);
    t.method("showBanner", &ExitGame::showBanner);
    t.message("OnTouchClick", &ExitGame::OnTouchClick);
}

KH_COMPONENT(ExitGame)

}  // namespace kh
