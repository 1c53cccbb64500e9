/*
 * Asks the running game to quit as soon as the button's OnClick message arrives.
 */
#include "game/ui/exit_game_without_ads.h"

namespace kh {

void ExitGameWithoutAds::OnClick() { game().quit(); }

void ExitGameWithoutAds::describe(TypeBuilder<ExitGameWithoutAds>& t) {
    t.message("OnClick", &ExitGameWithoutAds::OnClick);
}

KH_COMPONENT(ExitGameWithoutAds)

}  // namespace kh
