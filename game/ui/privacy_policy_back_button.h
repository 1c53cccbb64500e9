#pragma once
// The back button of the privacy page: the privacy page and the level list to their places,
// the main buttons back in view.
#include "engine/core/core.h"
#include "game/ui/main_menu_panels.h"

namespace kh {

class PrivacyPolicyBackButton : public Component {
public:
    float privacyPolicyStartPosition_x = 0;  // the privacy page's place when the scene starts
    float privacyPolicyStartPosition_y = 0;
    float privacyPolicyStartPosition_z = 0;
    float levelsMenuStartPosition_x = 0;     // the level list's place when the scene starts
    float levelsMenuStartPosition_y = 0;
    float levelsMenuStartPosition_z = 0;

    /// Starts the three 0.2 s slides.
    void OnClick();

    static void describe(TypeBuilder<PrivacyPolicyBackButton>& t);

protected:
    void onStart() override;

private:
    MainMenuPanels panels_;
};

}  // namespace kh
