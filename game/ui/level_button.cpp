/*
 * Shows one level's number and state, and opens the level on a tap. `currentNumber` drives
 * everything: the setters change it and then call `UpdateButtonState`, which reads the catalogue
 * size and the stored progress afresh. Code that writes the field directly must refresh the button
 * itself.
 */
#include "game/ui/level_button.h"

#include "engine/render/label.h"
#include "game/shell/extra_manager.h"
#include "game/shell/progress_manager.h"
#include "game/shell/scenes_manager.h"

namespace kh {

namespace {
void setShown(ObjectRef& ref, bool on) {
    if (SceneObject* o = ref.get()) o->setActive(on);
}
}  // namespace

void LevelButton::UpdateButtonState() {
    using State = ProgressManager::LevelState;
    Label* label = LevelNumberLabel.get();
    if (label) label->setText(ExtraManager::getLevelId(currentNumber));

    // Level ids start at 1, so the default 0 counts as outside the catalogue and gets the "wait
    // for updates" picture.
    const bool inCatalogue = currentNumber >= 1 && currentNumber <= ScenesManager::getLevelsCount();
    if (!inCatalogue) {
        setShown(Opened, false);
        setShown(Closed, false);
        if (label) label->object().setActive(false);
        setShown(wait_updates, true);
        return;
    }

    ProgressManager* progress = ProgressManager::Instance();
    // The first door is always open to a new player.
    if (currentNumber == 1 && progress->getLevelState(1) == State::Closed) progress->setLevelState(1, State::Available);

    // Read after the step above, so a newly unlocked level 1 shows without its padlock. An
    // available level shows neither picture, just its number.
    const auto state = progress->getLevelState(currentNumber);
    setShown(Opened, state == State::Opened);
    setShown(Closed, state == State::Closed);
    // Undoes the hiding done for an id past the catalogue, since the same button may be
    // renumbered.
    if (label) label->object().setActive(true);
    setShown(wait_updates, false);
}

void LevelButton::setLevelNumber(int iLevelNumber) {
    currentNumber = iLevelNumber;
    UpdateButtonState();
}

// `stage` and `indexNumber` both count from 0: stage 0 covers ids 1 to 20, and stage 2 with index
// 4 gives 2 × 20 + 4 + 1 = 45.
void LevelButton::resetButtonNameState(int stage, int indexNumber) { setLevelNumber(stage * 20 + indexNumber + 1); }

void LevelButton::OnClick() {
    if (currentNumber < 1 || currentNumber > ScenesManager::getLevelsCount()) return;
    ProgressManager* progress = ProgressManager::Instance();
    if (progress->getLevelState(currentNumber) == ProgressManager::LevelState::Closed) return;
    // The last level is stored only when `loadLevel` reports success, so a failed load leaves the
    // old value.
    if (progress->loadLevel(currentNumber)) progress->setLastLevel(currentNumber);
}

void LevelButton::describe(TypeBuilder<LevelButton>& t) {
    t.field("LevelNumberLabel", &LevelButton::LevelNumberLabel)
        .field("Closed", &LevelButton::Closed)
        .field("Opened", &LevelButton::Opened)
        .field("wait_updates", &LevelButton::wait_updates)
        .field("currentNumber", &LevelButton::currentNumber);
    t.method("UpdateButtonState", &LevelButton::UpdateButtonState);
    t.method("setLevelNumber", &LevelButton::setLevelNumber);
    t.message("OnClick", &LevelButton::OnClick);
}

KH_COMPONENT(LevelButton)

}  // namespace kh
