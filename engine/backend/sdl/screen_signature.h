#pragma once
// What the screen would show, as one number: the window compares it with the one of the last
// frame it drew and leaves a frame that changed nothing undrawn.
//
// It covers everything the render system draws from: every camera and drawable on an active
// object (enabled, wanting drawing), in scene order, with its object's layer and world matrix
// and the value of every field its class declares. A particle effect with living particles
// moves every frame: the screen then has no signature and is always drawn.
#include <cstdint>
#include <optional>

namespace kh {

class Game;

/// The signature of what `game` shows now; none while something moves by itself every frame.
std::optional<uint64_t> screenSignature(const Game& game);

/// Whether anything may change the screen in the coming frames by itself: a running tween, an
/// enabled tweener or animator on an active object (a clip may hold still for a while, then go
/// on). Delayed calls are not counted: Game::nextScheduledTime says when the next is due.
bool somethingMayMove(const Game& game);

}  // namespace kh
