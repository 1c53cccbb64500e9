#pragma once
// The button that slides the level selection into view: the privacy page back to its place,
// the main buttons out to the left, the level list in.
#include "engine/core/core.h"
#include "game/ui/main_menu_panels.h"

namespace kh {

class ShowLevelsMenuInMainMenu : public Component {
public:
    float privacyPolicyStartPosition_x = 0;  // the privacy page's place when the scene starts
    float privacyPolicyStartPosition_y = 0;
    float privacyPolicyStartPosition_z = 0;

    /// Starts the three 0.2 s slides.
    void OnClick();

    static void describe(TypeBuilder<ShowLevelsMenuInMainMenu>& t);

protected:
    void onStart() override;

private:
    MainMenuPanels panels_;
};

}  // namespace kh
