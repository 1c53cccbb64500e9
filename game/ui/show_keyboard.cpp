#include "game/ui/show_keyboard.h"

#include "game/ui/keyboard_engine.h"

namespace kh {

void ShowKeyboard::OnTouchClick() {
    if (KeyboardEngine* keyboard = keyboardEngine.get()) keyboard->show();
}

void ShowKeyboard::describe(TypeBuilder<ShowKeyboard>& t) {
    t.field("keyboardEngine", &ShowKeyboard::keyboardEngine);
    t.message("OnTouchClick", &ShowKeyboard::OnTouchClick);
}

KH_COMPONENT(ShowKeyboard)

}  // namespace kh
