/*
 * Picks a level id from the stored progress and opens its scene through the catalogue. The id
 * stays within 1 to 100, so the catalogue has a scene for it.
 */
#include "game/ui/button_continue.h"

#include "game/shell/progress_manager.h"
#include "game/shell/scenes_manager.h"

namespace kh {

void ButtonContinue::onStart() {
    ProgressManager* progress = ProgressManager::Instance();
    // Only a Closed first level is raised to Available; one already Opened keeps its state.
    if (progress->getLevelState(1) == ProgressManager::LevelState::Closed)
        progress->setLevelState(1, ProgressManager::LevelState::Available);
}

int ButtonContinue::levelToContinue() const {
    ProgressManager* progress = ProgressManager::Instance();
    int id = progress->getLastLevel();
    const int count = ScenesManager::getLevelsCount();
    // A last level of 101, for instance, is past the catalogue and goes on to the search.
    if (id <= count) return id;
    // Every door up to the last has been passed: go back to the first one still waiting.
    for (int level = 1; level <= count; ++level)
        if (progress->getLevelState(level) == ProgressManager::LevelState::Available) return level;
    // No level is Available, so the last one is offered.
    return count;
}

void ButtonContinue::OnClick() {
    auto scene = ScenesManager::Instance()->getLevelById(levelToContinue());
    ScenesManager::Instance()->changeScene(scene ? *scene : "Level001");
}

void ButtonContinue::describe(TypeBuilder<ButtonContinue>& t) { t.message("OnClick", &ButtonContinue::OnClick); }

KH_COMPONENT(ButtonContinue)

}  // namespace kh
