#pragma once
// The base of the listeners that run a scene-set list of callbacks when their condition is met
// (a tap, a contact, a swipe, a shake, a finished wipe). On its own it runs its list when called
// by name, which lets one event list trigger another.
#include "engine/core/core.h"

namespace kh {

class EventListener : public Component {
public:
    EventList events;                  // run in order when the listener fires
    bool clearAfterExecuting = false;  // empty the list after its first run: the listener fires once

    /// Runs `events` in order; then, with clearAfterExecuting, empties the list.
    void executeEvents();

    /// Derived listeners take these over with `t.inherit<EventListener>()`.
    static void describe(TypeBuilder<EventListener>& t) {
        t.field("events", &EventListener::events).field("clearAfterExecuting", &EventListener::clearAfterExecuting);
        t.method("executeEvents", &EventListener::executeEvents);
    }
};

}  // namespace kh
