#include "game/shell/exit_button.h"

#include "game/shell/exit.h"
#include "game/shell/progress_manager.h"
#include "game/shell/scenes_manager.h"

namespace kh {

void ExitButton::OnTouchClick(Vec2) { next(); }

void ExitButton::next() {
    Exit* door = exit.get();
    if (!door) {
        logLine("ExitButton: no door set on " + object().path());
        ScenesManager::Instance()->changeScene("MainMenu");
        return;
    }
    // After the last level of the play order there is no next one: back to the menu.
    if (!ProgressManager::Instance()->loadLevel(door->getLevelId() + 1)) ScenesManager::Instance()->changeScene("MainMenu");
}

void ExitButton::describe(TypeBuilder<ExitButton>& t) {
    t.field("exit", &ExitButton::exit);
    t.method("next", &ExitButton::next);
    t.message("OnTouchClick", &ExitButton::OnTouchClick);
}

KH_COMPONENT(ExitButton)

}  // namespace kh
