#include "game/ui/show_levels_menu_in_main_menu.h"

namespace kh {

void ShowLevelsMenuInMainMenu::onStart() {
    panels_ = MainMenuPanels::find(game());
    const Vec3 start = MainMenuPanels::placeOf(panels_.privacyPolicyPanel);
    privacyPolicyStartPosition_x = start.x;
    privacyPolicyStartPosition_y = start.y;
    privacyPolicyStartPosition_z = start.z;
}

void ShowLevelsMenuInMainMenu::OnClick() {
    MainMenuPanels::slide(panels_.privacyPolicyPanel,
                          {privacyPolicyStartPosition_x, privacyPolicyStartPosition_y, privacyPolicyStartPosition_z});
    MainMenuPanels::slide(panels_.main_buttons, MainMenuPanels::kMainButtonsAway);
    MainMenuPanels::slide(panels_.level_menu_buttons, {0, 0, 0});
}

void ShowLevelsMenuInMainMenu::describe(TypeBuilder<ShowLevelsMenuInMainMenu>& t) {
    t.field("privacyPolicyStartPosition_x", &ShowLevelsMenuInMainMenu::privacyPolicyStartPosition_x)
        .field("privacyPolicyStartPosition_y", &ShowLevelsMenuInMainMenu::privacyPolicyStartPosition_y)
        .field("privacyPolicyStartPosition_z", &ShowLevelsMenuInMainMenu::privacyPolicyStartPosition_z);
    t.message("OnClick", &ShowLevelsMenuInMainMenu::OnClick);
}

KH_COMPONENT(ShowLevelsMenuInMainMenu)

}  // namespace kh
