/*
 * Puts two mirrored position slides on one panel and plays them in opposite directions at each
 * toggle, so the panel goes up or down between two places. The start step must find the panel
 * first: it creates the slides, and until then a tap is logged but moves nothing. It also fills
 * the door title from the level id of the scene's Exit, in the player's language.
 */
#include "game/ui/toolbox_menu.h"

#include "engine/device/language.h"
#include "engine/render/label.h"
#include "engine/tween/tween_position.h"
#include "game/shell/exit.h"
#include "game/shell/level_furniture.h"
#include "game/ui/game_texts.h"

namespace kh {

namespace {

// Layout pixels become units with x and z at 0: 240 / (1200 / 11) gives y = 2.2.
Vec3 canvasPoint(float y) { return {0, y / ToolboxMenu::kCanvasPixelsPerUnit, 0}; }

TweenPosition* addSlide(SceneObject& panel, float fromY, float toY) {
    auto* t = panel.add<TweenPosition>();
    t->from = canvasPoint(fromY);
    t->to = canvasPoint(toY);
    t->duration = ToolboxMenu::kSlideSeconds;
    t->setEnabled(false);  // waits for changeStateMenu
    return t;
}

}  // namespace

std::string ToolboxMenu::doorTitle(int levelId) {
    return gameText::doorTitle(levelId, "en");
}

void ToolboxMenu::onStart() {
    if (Exit* door = LevelFurniture::doorOf(game()))
        if (Label* title = DOOR_title.get()) title->setText(gameText::doorTitle(door->levelId, systemLanguage()));
    if (!panel.get()) panel = ObjectRef(game().findIncludingInactive("main_menu"));
    SceneObject* p = panel.get();
    if (!p) {
        game().log().write("ToolboxMenu: no panel \"main_menu\"");
        return;
    }
    Open = addSlide(*p, kClosedY, kOpenY);
    Close = addSlide(*p, kOpenY, kClosedY);
    Vec3 at = p->localPosition();
    // The drop is 216 / (1200 / 11) = 1.98 units from the panel's place in the scene.
    p->setLocalPosition({at.x, at.y - kStartDrop / kCanvasPixelsPerUnit, at.z});
}

void ToolboxMenu::OnClick() {
    game().log().write("OnClick");
    changeStateMenu();
}

void ToolboxMenu::changeStateMenu() {
    // Without a panel both pointers are null, and isOpen must not flip while nothing moves.
    if (!Open || !Close) return;
    isOpen = !isOpen;
    // Both slides always drive the panel towards the same end.
    if (isOpen) {
        Open->playForward();
        Close->playReverse();
    } else {
        Close->playForward();
        Open->playReverse();
    }
}

void ToolboxMenu::describe(TypeBuilder<ToolboxMenu>& t) {
    t.field("panel", &ToolboxMenu::panel).field("isOpen", &ToolboxMenu::isOpen).field("DOOR_title", &ToolboxMenu::DOOR_title);
    t.message("OnClick", &ToolboxMenu::OnClick);
    t.method("changeStateMenu", &ToolboxMenu::changeStateMenu);
}

KH_COMPONENT(ToolboxMenu)

}  // namespace kh
