/*
 * Clears the list only after running it, so the first firing still happens.
 */
#include "game/interaction/event_listener.h"

namespace kh {

void EventListener::executeEvents() {
    events.invoke();
    if (clearAfterExecuting) events.calls.clear();
}

KH_COMPONENT(EventListener)

}  // namespace kh
