#include "game/ui/restart_level.h"

#include "game/shell/exit.h"
#include "game/shell/level_furniture.h"
#include "game/shell/progress_manager.h"
#include "game/shell/scenes_manager.h"
#include "game/ui/settings.h"

namespace kh {

void RestartLevel::onStart() {
    entry = LevelFurniture::doorOf(game());
}

void RestartLevel::OnClick() {
    Settings::runClockToLeave(game());
    Settings::triggerShowMenu(game(), "main_menu");
    invoke("restartLevel", 0.5f);
}

void RestartLevel::restartLevel() {
    if (!entry || !ProgressManager::Instance()->loadLevel(entry->levelId))
        ScenesManager::Instance()->changeScene("MainMenu");
}

void RestartLevel::describe(TypeBuilder<RestartLevel>& t) {
    t.message("OnClick", &RestartLevel::OnClick);
    t.method("restartLevel", &RestartLevel::restartLevel);
}

KH_COMPONENT(RestartLevel)

}  // namespace kh
