/*
 * A touch on this object hides the keyboard that keyboardEngine refers to; when the reference
 * gives none, the touch does nothing.
 */
#include "game/ui/hide_keyboard.h"

#include "game/ui/keyboard_engine.h"

namespace kh {

void HideKeyboard::OnTouchClick() {
    if (KeyboardEngine* keyboard = keyboardEngine.get()) keyboard->hide();
}

void HideKeyboard::describe(TypeBuilder<HideKeyboard>& t) {
    t.field("keyboardEngine", &HideKeyboard::keyboardEngine);
    t.message("OnTouchClick", &HideKeyboard::OnTouchClick);
}

KH_COMPONENT(HideKeyboard)

}  // namespace kh
