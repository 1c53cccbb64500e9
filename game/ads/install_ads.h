#pragma once
// Chooses the advert networks of a run and reads the advert unit ids.
#include <string>

namespace kh {

class Game;

/// Wires the advert networks for `mode` into `game` for the ads manager to find: "house" (the
/// game's own promotion panels), "none" (nothing ever loads) or "scripted" (tests drive every
/// notice, see ScriptedAdNetwork::primaryOf). The unit ids come from <data>/ads.json and the
/// KH_AD_* environment variables. An unknown mode, or a fault in the settings, is logged and
/// the run goes on ("none" for an unknown mode). Starts the ads manager ("_AdsManager") if the
/// game has none yet; an existing one keeps the networks it started with.
void installAds(Game& game, const std::string& mode);

}  // namespace kh
