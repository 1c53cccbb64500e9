/*
 * Fits the game screen into the window and converts points both ways, flipping y between the two.
 */
#include "engine/backend/sdl/letterbox.h"

#include <algorithm>

namespace kh {

Letterbox Letterbox::fit(Vec2 windowSize, Vec2 screenSize) {
    Letterbox box;
    box.screenSize = screenSize;
    // Width and height stay 0, which windowToScreen checks before dividing.
    if (windowSize.x <= 0 || windowSize.y <= 0 || screenSize.x <= 0 || screenSize.y <= 0) return box;
    // The tighter side decides: a 720x1200 screen in a 1440x1200 window gets min(2, 1) = 1, so x =
    // 360 and y = 0.
    const float scale = std::min(windowSize.x / screenSize.x, windowSize.y / screenSize.y);
    box.width = screenSize.x * scale;
    box.height = screenSize.y * scale;
    box.x = (windowSize.x - box.width) / 2;
    box.y = (windowSize.y - box.height) / 2;
    return box;
}

Vec2 Letterbox::windowToScreen(Vec2 windowPx) const {
    if (width <= 0 || height <= 0) return {0, 0};   // a minimised window: nowhere better to point
    const float u = std::clamp((windowPx.x - x) / width, 0.0f, 1.0f);
    const float v = std::clamp((windowPx.y - y) / height, 0.0f, 1.0f);
    return {u * screenSize.x, (1 - v) * screenSize.y};
}

Vec2 Letterbox::screenToWindow(Vec2 screenPx) const {
    return {x + screenPx.x / screenSize.x * width, y + (1 - screenPx.y / screenSize.y) * height};
}

}  // namespace kh
