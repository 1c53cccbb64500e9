#include "game/ui/main_menu_panels.h"

#include "engine/tween/tweens.h"

namespace kh {

MainMenuPanels MainMenuPanels::find(Game& game) {
    MainMenuPanels p;
    p.privacyPolicyPanel = game.findIncludingInactive("Privaci_polici_panel");
    p.main_buttons = game.findIncludingInactive("main_buttons");
    p.level_menu_buttons = game.findIncludingInactive("LevelListPanel");
    return p;
}

void MainMenuPanels::slide(const ObjectRef& panel, Vec3 to) {
    if (SceneObject* o = panel.get()) tweenPosition(*o, to, kSlideSeconds);
}

Vec3 MainMenuPanels::placeOf(const ObjectRef& panel) {
    SceneObject* o = panel.get();
    return o ? o->localPosition() : Vec3{};
}

}  // namespace kh
