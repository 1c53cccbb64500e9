#pragma once
// An object that closes the code keyboard when tapped.
#include "engine/core/core.h"

namespace kh {

class KeyboardEngine;

class HideKeyboard : public Component {
public:
    CompRef<KeyboardEngine> keyboardEngine;

    /// A tap: `hide()` of the keyboard.
    void OnTouchClick();

    static void describe(TypeBuilder<HideKeyboard>& t);
};

}  // namespace kh
