#pragma once
// The part of the screen that no notch or rounded corner covers, in screen pixels (origin
// bottom-left). On the desktop the whole game screen is safe.
#include "engine/core/math.h"

namespace kh {

class Game;

/// The safe area of the screen the game draws on.
Rect safeArea(const Game& game);

}  // namespace kh
