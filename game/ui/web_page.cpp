/*
 * Passes an address to the game's UrlOpener, first adding one if the game has none.
 */
#include "game/ui/web_page.h"

#include <memory>

#include "engine/core/game.h"
#include "engine/device/url_opener.h"

namespace kh {

bool openWebPage(Game& game, const std::string& url) {
    if (!game.service<UrlOpener>()) game.provide(std::make_shared<UrlOpener>());
    return game.service<UrlOpener>()->open(url);
}

}  // namespace kh
