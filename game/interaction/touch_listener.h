#pragma once
// Runs its events on one chosen touch message of its object (a click by default).
#include "game/interaction/event_listener.h"

namespace kh {

enum class TouchMethod { OnTouchClick, OnTouchDown, OnTouchUp, OnTouchDrag };
KH_ENUM_NAMES(TouchMethod, "OnTouchClick", "OnTouchDown", "OnTouchUp", "OnTouchDrag");

class TouchListener : public EventListener {
public:
    bool isTouch = true;                            // off: touches are ignored
    TouchMethod trigger = TouchMethod::OnTouchClick; // OnTouchDrag never fires: drags are not taps

    void OnTouchClick(Vec2 screenPos);
    void OnTouchDown(Vec2 screenPos);
    void OnTouchUp(Vec2 screenPos);

    void touchableEnable() { isTouch = true; }
    void touchableDisable() { isTouch = false; }

    static void describe(TypeBuilder<TouchListener>& t);

private:
    void react(TouchMethod message);
};

}  // namespace kh
