/*
 * Registers "OnKeyboardSuccess" by name, on top of EventListener's own description, so that
 * KeyboardEngine::success can reach it.
 */
#include "game/ui/keyboard_solution_listener.h"

namespace kh {

void KeyboardSolutionListener::describe(TypeBuilder<KeyboardSolutionListener>& t) {
    t.inherit<EventListener>();
    t.message("OnKeyboardSuccess", &KeyboardSolutionListener::OnKeyboardSuccess);
}

KH_COMPONENT(KeyboardSolutionListener)

}  // namespace kh
