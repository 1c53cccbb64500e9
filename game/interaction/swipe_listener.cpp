/*
 * Compares the release point with the touch-down point and fires when the stroke is long enough
 * and its angle falls in the chosen quarter. The path between the two points plays no part.
 */
#include "game/interaction/swipe_listener.h"

#include <algorithm>
#include <cmath>

namespace kh {

double SwipeListener::angleFromUp(Vec2 d) {
    double length = std::hypot(double(d.x), double(d.y));
    if (length < 1e-15) return 0;
    double angle = std::acos(std::clamp(double(d.y) / length, -1.0, 1.0)) * 180.0 / 3.14159265358979323846;
    // A diagonal drawn pixel-exact must land on its boundary, not a rounding error beside it.
    angle = std::round(angle * 1e6) / 1e6;
    // acos covers only 0 to 180, so leftward strokes are mirrored: (-1, 0) gives 90 and becomes
    // 270, which is LEFT.
    return d.x < 0 ? 360 - angle : angle;
}

bool SwipeListener::isSwipe(Vec2 d, Direction dir) {
    if (!(std::hypot(double(d.x), double(d.y)) > kMinSwipePixels)) return false;
    double a = angleFromUp(d);
    // Each range excludes its lower bound and includes its upper, so 45 is UP and not RIGHT. UP
    // wraps through 0 and needs "or".
    switch (dir) {
        case Direction::RIGHT: return a > 45 && a <= 135;
        case Direction::DOWN: return a > 135 && a <= 225;
        case Direction::LEFT: return a > 225 && a <= 315;
        case Direction::UP: return a > 315 || a <= 45;
    }
    return false;
}

void SwipeListener::OnTouchDown(Vec2 screenPos) { swipeStartPos = screenPos; }

void SwipeListener::OnTouchUp(Vec2 screenPos) {
    if (!isSwipe(screenPos - swipeStartPos, direction)) return;
    object().sendMessage("OnShake");
    executeEvents();
}

void SwipeListener::describe(TypeBuilder<SwipeListener>& t) {
    t.inherit<EventListener>();
    t.field("direction", &SwipeListener::direction);
    t.message("OnTouchDown", &SwipeListener::OnTouchDown).message("OnTouchUp", &SwipeListener::OnTouchUp);
}

KH_COMPONENT(SwipeListener)

}  // namespace kh
