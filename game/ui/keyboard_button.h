#pragma once
// One key of the code keyboard: a tap pushes `value` ("reset", "enter" or text) and, when the
// keyboard takes it, plays the key's own click (the AudioSource on the key).
#include <string>

#include "engine/core/core.h"

namespace kh {

class KeyboardEngine;

class KeyboardButton : public Component {
public:
    CompRef<KeyboardEngine> keyboard;
    std::string value;

    /// Pushes `value`; the click sounds only when the key was taken.
    void OnTouchClick();

    static void describe(TypeBuilder<KeyboardButton>& t);
};

}  // namespace kh
