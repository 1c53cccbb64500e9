#include "game/ui/privaci_policy_button.h"

namespace kh {

void PrivaciPolicyButton::onStart() {
    panels_ = MainMenuPanels::find(game());
    const Vec3 start = MainMenuPanels::placeOf(panels_.level_menu_buttons);
    levelsMenuStartPosition_x = start.x;
    levelsMenuStartPosition_y = start.y;
    levelsMenuStartPosition_z = start.z;
}

void PrivaciPolicyButton::OnClick() {
    MainMenuPanels::slide(panels_.level_menu_buttons,
                          {levelsMenuStartPosition_x, levelsMenuStartPosition_y, levelsMenuStartPosition_z});
    MainMenuPanels::slide(panels_.main_buttons, MainMenuPanels::kMainButtonsAway);
    MainMenuPanels::slide(panels_.privacyPolicyPanel, {0, 0, 0});
}

void PrivaciPolicyButton::describe(TypeBuilder<PrivaciPolicyButton>& t) {
    t.field("levelsMenuStartPosition_x", &PrivaciPolicyButton::levelsMenuStartPosition_x)
        .field("levelsMenuStartPosition_y", &PrivaciPolicyButton::levelsMenuStartPosition_y)
        .field("levelsMenuStartPosition_z", &PrivaciPolicyButton::levelsMenuStartPosition_z);
    t.message("OnClick", &PrivaciPolicyButton::OnClick);
}

KH_COMPONENT(PrivaciPolicyButton)

}  // namespace kh
