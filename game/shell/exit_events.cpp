/*
 * Forwards three calls to the Exit component that the exit field refers to and keeps no state of
 * its own. The reference is looked up at each call, and a call that finds no door does nothing.
 */
#include "game/shell/exit_events.h"

#include "game/shell/exit.h"

namespace kh {

void ExitEvents::open() {
    if (Exit* door = exit.get()) door->open();
}

void ExitEvents::touchableEnable() {
    if (Exit* door = exit.get()) door->touchableEnable();
}

void ExitEvents::touchableDisable() {
    if (Exit* door = exit.get()) door->touchableDisable();
}

void ExitEvents::describe(TypeBuilder<ExitEvents>& t) {
    t.field("exit", &ExitEvents::exit);
    t.method("open", &ExitEvents::open)
        .method("touchableEnable", &ExitEvents::touchableEnable)
        .method("touchableDisable", &ExitEvents::touchableDisable);
}

KH_COMPONENT(ExitEvents)

}  // namespace kh
