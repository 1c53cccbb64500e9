#pragma once
// The settings button of a level: opens and closes the toolbox panel and pauses the game
// while it is open (clock stopped, sound off). Taps while the panel moves are ignored. Opening
// it closes the hint panel and hides the hint button until it closes again.
#include "engine/core/core.h"

namespace kh {

class Settings : public Component {
public:
    bool isMenuShowing = false;  // toggled on every accepted tap
    bool buttonActive = false;   // false while an open or close is in progress

    /// A tap: toggles the panel; the pause follows 0.5 s after an open.
    void OnClick();
    /// Stops the clock and the sound (0.5 s after the open tap).
    void onGamePause();
    /// Accepts taps again (1 s after the close tap).
    void activateButton();
    /// Closes the toolbox when it is open or opening (the hint panel coming up over it).
    void closeIfOpen();

    /// Sets "show_menu" on the animator of the object `name`, when it has one.
    static void triggerShowMenu(Game& game, const char* name);
    /// Before leaving the level: the clock runs again and a pause still on its way is called off
    /// (else it would stop the clock under the leaving button's own delayed call).
    static void runClockToLeave(Game& game);

    static void describe(TypeBuilder<Settings>& t);

protected:
    void onStart() override;
};

}  // namespace kh
