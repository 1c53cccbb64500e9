/*
 * Forwards a tap on one key to KeyboardEngine::push and clicks only if that returns true; with no
 * keyboard set, the tap does nothing.
 */
#include "game/ui/keyboard_button.h"

#include "engine/audio/audio_source.h"
#include "game/ui/keyboard_engine.h"

namespace kh {

void KeyboardButton::OnTouchClick() {
    KeyboardEngine* engine = keyboard.get();
    if (engine && engine->push(value)) playSoundOf(&object());
}

void KeyboardButton::describe(TypeBuilder<KeyboardButton>& t) {
    t.field("keyboard", &KeyboardButton::keyboard).field("value", &KeyboardButton::value);
    t.message("OnTouchClick", &KeyboardButton::OnTouchClick);
}

KH_COMPONENT(KeyboardButton)

}  // namespace kh
