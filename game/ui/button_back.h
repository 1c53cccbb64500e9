#pragma once
// A back button that leaves for the main menu at once.
#include "engine/core/core.h"

namespace kh {

class ButtonBack : public Component {
public:
    /// A tap: `openMenu` at once.
    void OnClick();
    /// Switches to "MainMenu" (the clock running again first, in case the level was paused).
    void openMenu();

    static void describe(TypeBuilder<ButtonBack>& t);
};

}  // namespace kh
