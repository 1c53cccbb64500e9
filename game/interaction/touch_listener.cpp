/*
 * Narrows three touch messages down to the one the scene chose: each handler passes its own name
 * to react(), which runs the inherited event list on a match while touches are enabled.
 */
#include "game/interaction/touch_listener.h"

namespace kh {

void TouchListener::react(TouchMethod message) {
    // A tap sends OnTouchUp and then OnTouchClick, but only one equals the trigger, so the events
    // run once.
    if (isTouch && trigger == message) executeEvents();
}

void TouchListener::OnTouchClick(Vec2) { react(TouchMethod::OnTouchClick); }
void TouchListener::OnTouchDown(Vec2) { react(TouchMethod::OnTouchDown); }
void TouchListener::OnTouchUp(Vec2) { react(TouchMethod::OnTouchUp); }

void TouchListener::describe(TypeBuilder<TouchListener>& t) {
    t.inherit<EventListener>();
    t.field("isTouch", &TouchListener::isTouch).field("trigger", &TouchListener::trigger);
    t.message("OnTouchClick", &TouchListener::OnTouchClick)
        .message("OnTouchDown", &TouchListener::OnTouchDown)
        .message("OnTouchUp", &TouchListener::OnTouchUp);
    t.method("touchableEnable", &TouchListener::touchableEnable)
        .method("touchableDisable", &TouchListener::touchableDisable);
}

KH_COMPONENT(TouchListener)

}  // namespace kh
