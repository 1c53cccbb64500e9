#pragma once
// An object that opens the code keyboard when tapped.
#include "engine/core/core.h"

namespace kh {

class KeyboardEngine;

class ShowKeyboard : public Component {
public:
    CompRef<KeyboardEngine> keyboardEngine;

    /// A tap: `show()` of the keyboard.
    void OnTouchClick();

    static void describe(TypeBuilder<ShowKeyboard>& t);
};

}  // namespace kh
