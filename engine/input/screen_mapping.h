#pragma once
// Where world points land on the screen and back (screen pixels, origin bottom-left, y up).
// The main camera provides the real mapping as a game service; until one is provided, tools
// use the default view: an orthographic camera of half-height 5.5 centred on (0, 0).
#include <functional>

#include "engine/core/math.h"

namespace kh {

class Game;

struct ScreenMapping {
    std::function<Vec2(Vec3 world)> worldToScreen;
    std::function<Vec3(Vec2 screen)> screenToWorld;

    static constexpr float kDefaultHalfHeight = 5.5f;

    /// An orthographic view of `halfHeight` world units centred on `center`, filling a screen of
    /// `screenSize` pixels (its aspect is the screen's). screenToWorld gives z = 0.
    static ScreenMapping orthographic(Vec2 center, float halfHeight, Vec2 screenSize);
};

/// The game's ScreenMapping service, or the default view on a 720 x 1200 screen (the Input's
/// screen size when there is an Input).
ScreenMapping screenMappingOf(const Game& game);

}  // namespace kh
