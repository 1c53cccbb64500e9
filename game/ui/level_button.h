#pragma once
// One button of the level selection: the level's three-digit number and its state at a glance
// (a padlock while closed, a tick once its door has been opened), or "wait for updates" past the
// last level of the catalogue. A tap opens the level unless it is closed.
#include "engine/core/core.h"

namespace kh {

class Label;

class LevelButton : public Component {
public:
    CompRef<Label> LevelNumberLabel;
    ObjectRef Closed;
    ObjectRef Opened;
    ObjectRef wait_updates;
    int currentNumber = 0;   // the level id this button stands for

    /// Refreshes the label and the state pictures from `currentNumber` (level 1 is never closed).
    void UpdateButtonState();
    /// Sets `currentNumber`, then refreshes.
    void setLevelNumber(int iLevelNumber);
    /// Stands for level id stage × 20 + indexNumber + 1, then refreshes.
    void resetButtonNameState(int stage, int indexNumber);
    /// Opens the level (and stores it as the last level) unless it is closed or not in the catalogue.
    void OnClick();

    static void describe(TypeBuilder<LevelButton>& t);
};

}  // namespace kh
