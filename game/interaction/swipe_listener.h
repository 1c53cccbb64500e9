#pragma once
// Fires on a swipe of more than 50 pixels in its direction that starts on its object:
// "OnShake" to its own object, then its events.
#include "game/interaction/event_listener.h"

namespace kh {

class SwipeListener : public EventListener {
public:
    enum class Direction { LEFT, RIGHT, UP, DOWN };

    static constexpr float kMinSwipePixels = 50;

    Direction direction = Direction::LEFT;

    void OnTouchDown(Vec2 screenPos);
    /// Measures the swipe from the touch-down to `screenPos` and fires when it matches.
    void OnTouchUp(Vec2 screenPos);

    /// Degrees clockwise from straight up of the move `d` (screen pixels, y up): up 0, right 90,
    /// down 180, left 270. A move of no length reads as up.
    static double angleFromUp(Vec2 d);
    /// Whether a move `d` is a swipe in `dir`.
    static bool isSwipe(Vec2 d, Direction dir);

    static void describe(TypeBuilder<SwipeListener>& t);

private:
    Vec2 swipeStartPos;
};

KH_ENUM_NAMES(SwipeListener::Direction, "LEFT", "RIGHT", "UP", "DOWN");

}  // namespace kh
