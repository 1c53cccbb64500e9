/*
 * Returns the Input subsystem's screen size as a rectangle at the origin, or a fixed size without
 * one.
 */
#include "engine/device/safe_area.h"

#include "engine/core/game.h"
#include "engine/input/input.h"

namespace kh {

Rect safeArea(const Game& game) {
    if (const auto* input = game.subsystem<Input>()) return {0, 0, input->screenWidth(), input->screenHeight()};
    return {0, 0, 720, 1200};  // the reference screen
}

}  // namespace kh
