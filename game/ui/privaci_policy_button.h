#pragma once
// The privacy button of the main menu: the level list back to its place, the main buttons out
// to the left, the privacy page in.
#include "engine/core/core.h"
#include "game/ui/main_menu_panels.h"

namespace kh {

class PrivaciPolicyButton : public Component {
public:
    float levelsMenuStartPosition_x = 0;  // the level list's place when the scene starts
    float levelsMenuStartPosition_y = 0;
    float levelsMenuStartPosition_z = 0;

    /// Starts the three 0.2 s slides.
    void OnClick();

    static void describe(TypeBuilder<PrivaciPolicyButton>& t);

protected:
    void onStart() override;

private:
    MainMenuPanels panels_;
};

}  // namespace kh
