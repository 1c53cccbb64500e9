/*
 * Pages through the stages with two Stage containers that swap roles. GameManager holds the
 * current stage number; `onStart` puts it on the first page and measures the distance between the
 * pages. An arrow tap runs `page`, which locks the arrows, moves the stored stage, renumbers the
 * hidden page beside the visible one and slides both. The delayed `activateButtons` then releases
 * the lock.
 */
#include "game/ui/level_select_menu_buttons.h"

#include "engine/audio/audio_source.h"
#include "engine/render/label.h"
#include "engine/tween/tweens.h"
#include "game/shell/game_manager.h"
#include "game/shell/scenes_manager.h"

namespace kh {

namespace {
/// The stored stage, kept inside the stages that exist (a damaged value must not empty the page).
int currentStage() {
    GameManager* manager = GameManager::Instance();
    int stage = manager->getCurrentStage();
    if (stage < 0 || stage >= manager->getStageCount()) {
        // With 5 stages, a stored 7 becomes 4 and a stored -3 becomes 0. The result is written
        // back so that later steps through the manager start from the corrected stage.
        stage = stage < 0 ? 0 : manager->getStageCount() - 1;
        manager->setCurrentStage(stage);
    }
    return stage;
}
}  // namespace

void LevelSelectMenuButtons::onStart() {
    activeStage_ = stage1;
    buttonsActive_ = true;
    if (Stage* first = stage1.get()) first->setStageNumber(currentStage());
    // The spacing comes from the scene layout, so it must be measured before any slide moves the
    // pages. With a page missing it stays 0, and `page` refuses to run.
    if (stage1.get() && stage2.get())
        STAGE_DISTANCE = stage2->object().localPosition().x - stage1->object().localPosition().x;
    showStageNumber();
}

void LevelSelectMenuButtons::showStageNumber() {
    if (Label* label = stageLabel.get())
        label->setText(std::to_string(currentStage() + 1) + " / " + std::to_string(GameManager::Instance()->getStageCount()));
}

void LevelSelectMenuButtons::page(int step) {
    GameManager* manager = GameManager::Instance();
    const int stage = currentStage();
    // These tests come before any change, so a refused tap leaves the lock, the stored stage and
    // the pages as they were.
    if (!buttonsActive_ || !stage1.get() || !stage2.get()) return;
    if (step > 0 && stage >= manager->getStageCount() - 1) return;
    if (step < 0 && stage <= 0) return;

    buttonsActive_ = false;
    // Called by name, so "activateButtons" must match the name registered in `describe`.
    invoke("activateButtons", deltaTime);
    if (step > 0)
        manager->stageNext();
    else
        manager->stagePrevious();

    // The page that is not active is the free one; it becomes the active page below, before the
    // slide has finished.
    Stage* incoming = activeStage_.get() == stage1.get() ? stage2.get() : stage1.get();
    Vec3 place = incoming->object().localPosition();
    place.x = step > 0 ? STAGE_DISTANCE : -STAGE_DISTANCE;
    incoming->object().setLocalPosition(place);
    // The manager has already moved, so this is the new stage number.
    incoming->setStageNumber(manager->getCurrentStage());
    activeStage_ = CompRef<Stage>(incoming);
    showStageNumber();

    // With a distance of 10, a step right puts the incoming page at 10 and shifts both by -10: it
    // ends at 0 and the old page at -10. A step left mirrors this.
    const float shift = step > 0 ? -STAGE_DISTANCE : STAGE_DISTANCE;
    for (Stage* s : {stage1.get(), stage2.get()}) {
        // Targets are measured from where the pages stand now, so a slide begun halfway through
        // another would end off centre; hence the arrow lock.
        Vec3 to = s->object().localPosition();
        to.x += shift;
        tweenPosition(s->object(), to, deltaTime);
    }
}

void LevelSelectMenuButtons::RightButtonClick() { page(+1); }

void LevelSelectMenuButtons::LeftButtonClick() { page(-1); }

void LevelSelectMenuButtons::activateButtons() { buttonsActive_ = true; }

void LevelSelectMenuButtons::BackToMenuButton() {
    ScenesManager::Instance()->changeScene("MainMenu");
    // An empty clip name means a silent button, not a fault to log.
    if (audioClick.name.empty()) return;
    if (auto* source = object().get<AudioSource>())
        source->playClipOnce(audioClick.name);
    else
        logLine("AudioSource missing on " + object().path());
}

void LevelSelectMenuButtons::describe(TypeBuilder<LevelSelectMenuButtons>& t) {
    t.field("stage1", &LevelSelectMenuButtons::stage1)
        .field("stage2", &LevelSelectMenuButtons::stage2)
        .field("deltaTime", &LevelSelectMenuButtons::deltaTime)
        .field("audioClick", &LevelSelectMenuButtons::audioClick)
        .field("stageLabel", &LevelSelectMenuButtons::stageLabel);
    t.method("LeftButtonClick", &LevelSelectMenuButtons::LeftButtonClick)
        .method("RightButtonClick", &LevelSelectMenuButtons::RightButtonClick)
        .method("activateButtons", &LevelSelectMenuButtons::activateButtons)
        .method("BackToMenuButton", &LevelSelectMenuButtons::BackToMenuButton)
        .method("settingsButtonClick", &LevelSelectMenuButtons::settingsButtonClick);
}

KH_COMPONENT(LevelSelectMenuButtons)

}  // namespace kh
