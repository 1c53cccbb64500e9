#pragma once
// The toolbox's back-to-menu button: closes the panel, then leaves for the main menu.
#include "engine/core/core.h"

namespace kh {

class MainMenuButton : public Component {
public:
    /// A tap: the clock runs, the panel closes, `openMenu` after 0.5 s.
    void OnClick();
    /// Switches to "MainMenu".
    void openMenu();

    static void describe(TypeBuilder<MainMenuButton>& t);
};

}  // namespace kh
