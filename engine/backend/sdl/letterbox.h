#pragma once
// Where the game's fixed screen sits inside a window of any size: scaled to fit, centred, with
// bars on the two sides that are left over.
#include "engine/core/math.h"

namespace kh {

struct Letterbox {
    // The game screen inside the window, in window pixels (x, y: its top-left corner, y down).
    float x = 0, y = 0, width = 0, height = 0;
    Vec2 screenSize{720, 1200};

    /// The largest centred rectangle of the screen's aspect inside `windowSize`.
    static Letterbox fit(Vec2 windowSize, Vec2 screenSize);

    /// A window pixel (origin top-left, y down) as a game screen pixel (origin bottom-left,
    /// y up); points on the bars are clamped to the nearest screen edge.
    Vec2 windowToScreen(Vec2 windowPx) const;
    /// A game screen pixel as a window pixel (the inverse, for tests and overlays).
    Vec2 screenToWindow(Vec2 screenPx) const;
};

}  // namespace kh
