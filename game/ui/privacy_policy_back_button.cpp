#include "game/ui/privacy_policy_back_button.h"

namespace kh {

void PrivacyPolicyBackButton::onStart() {
    panels_ = MainMenuPanels::find(game());
    const Vec3 privacy = MainMenuPanels::placeOf(panels_.privacyPolicyPanel);
    privacyPolicyStartPosition_x = privacy.x;
    privacyPolicyStartPosition_y = privacy.y;
    privacyPolicyStartPosition_z = privacy.z;
    const Vec3 levels = MainMenuPanels::placeOf(panels_.level_menu_buttons);
    levelsMenuStartPosition_x = levels.x;
    levelsMenuStartPosition_y = levels.y;
    levelsMenuStartPosition_z = levels.z;
}

void PrivacyPolicyBackButton::OnClick() {
    MainMenuPanels::slide(panels_.privacyPolicyPanel,
                          {privacyPolicyStartPosition_x, privacyPolicyStartPosition_y, privacyPolicyStartPosition_z});
    MainMenuPanels::slide(panels_.level_menu_buttons,
                          {levelsMenuStartPosition_x, levelsMenuStartPosition_y, levelsMenuStartPosition_z});
    MainMenuPanels::slide(panels_.main_buttons, {0, 0, 0});
}

void PrivacyPolicyBackButton::describe(TypeBuilder<PrivacyPolicyBackButton>& t) {
    t.field("privacyPolicyStartPosition_x", &PrivacyPolicyBackButton::privacyPolicyStartPosition_x)
        .field("privacyPolicyStartPosition_y", &PrivacyPolicyBackButton::privacyPolicyStartPosition_y)
        .field("privacyPolicyStartPosition_z", &PrivacyPolicyBackButton::privacyPolicyStartPosition_z)
        .field("levelsMenuStartPosition_x", &PrivacyPolicyBackButton::levelsMenuStartPosition_x)
        .field("levelsMenuStartPosition_y", &PrivacyPolicyBackButton::levelsMenuStartPosition_y)
        .field("levelsMenuStartPosition_z", &PrivacyPolicyBackButton::levelsMenuStartPosition_z);
    t.message("OnClick", &PrivacyPolicyBackButton::OnClick);
}

KH_COMPONENT(PrivacyPolicyBackButton)

}  // namespace kh
