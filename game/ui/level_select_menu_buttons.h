#pragma once
// The level selection: one stage of twenty buttons in view, paged with the arrows. Two page
// containers take turns: the one out of view is numbered for the next stage, put beside the
// one in view, and both slide. The arrows are locked for `deltaTime` while a slide runs.
#include "engine/audio/sound_field.h"
#include "engine/core/core.h"
#include "game/ui/stage.h"

namespace kh {

class Label;

class LevelSelectMenuButtons : public Component {
public:
    CompRef<Stage> stage1;     // starts in view at local x 0
    CompRef<Stage> stage2;     // waits to its right at local x STAGE_DISTANCE
    float deltaTime = 0.3f;    // seconds of a page slide and of the arrow lock
    SoundName audioClick;      // the back button's click, on this object's AudioSource
    CompRef<Label> stageLabel; // optional: shows "2 / 5" for the stage in view

    /// The page now in view.
    Stage* activeStage() const { return activeStage_.get(); }
    /// False while a page slide runs: arrow taps are ignored.
    bool buttonsActive() const { return buttonsActive_; }
    float stageDistance() const { return STAGE_DISTANCE; }

    /// Pages to the previous stage (nothing on stage 0 or while sliding).
    void LeftButtonClick();
    /// Pages to the next stage (nothing on the last stage or while sliding).
    void RightButtonClick();
    /// Unlocks the arrows (the delayed call at the end of a slide).
    void activateButtons();
    /// Back to the main menu, which comes back with its panels in their start places.
    void BackToMenuButton();
    /// Nothing: the level selection has no settings of its own.
    void settingsButtonClick() {}

    static void describe(TypeBuilder<LevelSelectMenuButtons>& t);

protected:
    void onStart() override;

private:
    /// Slides to the stage `step` away (+1 right, -1 left).
    void page(int step);
    void showStageNumber();

    CompRef<Stage> activeStage_;
    bool buttonsActive_ = false;
    float STAGE_DISTANCE = 0;
};

}  // namespace kh
