#pragma once
// Opening a web page from a menu button: the address goes to the game's UrlOpener service
// (one made for the run when none was provided), which hands on only plain http(s) addresses.
#include <string>

namespace kh {

class Game;

/// Opens `url` in the player's browser; false (with a log line) when it was refused.
bool openWebPage(Game& game, const std::string& url);

}  // namespace kh
