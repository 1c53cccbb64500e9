#include "game/ui/skip_level.h"

#include "game/ads/ads_manager.h"
#include "game/shell/exit.h"
#include "game/shell/level_furniture.h"
#include "game/shell/progress_manager.h"
#include "game/shell/scenes_manager.h"
#include "game/ui/settings.h"

namespace kh {

void SkipLevel::onStart() {
    entry = LevelFurniture::doorOf(game());
}

void SkipLevel::OnClick() {
    AdsManager::Instance()->ShowInterstitialAds();
    Settings::runClockToLeave(game());
    Settings::triggerShowMenu(game(), "main_menu");
    invoke("showSkipLevel", 0.5f);
}

void SkipLevel::showSkipLevel() {
    ProgressManager* progress = ProgressManager::Instance();
    int next = (entry ? entry->levelId : 0) + 1;
    // Past the last level there is no state to write: the main menu follows.
    if (entry && next <= ScenesManager::getLevelsCount() &&
        progress->getLevelState(next) != ProgressManager::LevelState::Opened)
        progress->setLevelState(next, ProgressManager::LevelState::Available);
    if (!entry || !progress->loadLevel(next)) ScenesManager::Instance()->changeScene("MainMenu");
}

void SkipLevel::describe(TypeBuilder<SkipLevel>& t) {
    t.message("OnClick", &SkipLevel::OnClick);
    t.method("showSkipLevel", &SkipLevel::showSkipLevel);
}

KH_COMPONENT(SkipLevel)

}  // namespace kh
