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

}  // namespace kh
