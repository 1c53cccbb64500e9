#include "game/ui/levels_help.h"

#include "engine/device/language.h"
#include "engine/physics/box_collider.h"
#include "engine/render/label.h"
#include "engine/tween/tweens.h"
#include "engine/ui/scroll_view.h"
#include "game/ads/ads_manager.h"
#include "game/shell/level_furniture.h"
#include "game/shell/progress_manager.h"
#include "game/ui/hint_texts.h"
#include "game/ui/settings.h"

namespace kh {

void LevelsHelp::onStart() {
    // The door stored this level's id as the last level when it was made.
    currentLevelNumber_ = std::to_string(ProgressManager::Instance()->getLastLevel());
    resourceName_ = HintTexts::resourceFor(systemLanguage());
    if (const auto* map = HintTexts::of(game()).get(game(), resourceName_)) dictionaryLevelsHelp_ = *map;
    helpButton = game().findIncludingInactive("helpButton");
    hideHelpButton();
    disableHelpPanel();
}

namespace {

// The toolbox of the level is open (or opening).
bool toolboxOpen(Game& game) {
    LevelFurniture* furniture = LevelFurniture::of(game);
    Settings* settings = furniture ? furniture->settings() : nullptr;
    return settings && settings->isMenuShowing;
}

}  // namespace

void LevelsHelp::onUpdate() {
    if (closingLeft_ < 0) return;
    closingLeft_ -= game().clock().unscaledDeltaTime();
    if (closingLeft_ <= 0) {
        closingLeft_ = -1;
        disableHelpPanel();
    }
}

bool LevelsHelp::panelOpen() const {
    SceneObject* panel = helpPanel.get();
    return panel && panel->activeSelf() && closingLeft_ < 0;
}

void LevelsHelp::closeIfOpen() {
    if (panelOpen()) exitHelpClick();
}

void LevelsHelp::showHelpButton() {
    SceneObject* panel = helpPanel.get();
    const bool panelShown = panel && panel->activeSelf();
    // While the toolbox is open the hint waits: two panels never stand over each other.
    if (!AdsManager::Instance()->IsRewardedAdsRedy() || panelShown || toolboxOpen(game())) {
        // One pending check at a time, however many callers ask.
        cancelInvoke("showHelpButton");
        invoke("showHelpButton", kButtonCheckSeconds);
        return;
    }
    if (SceneObject* button = helpButton.get()) button->setActive(true);
}

void LevelsHelp::hideHelpButton() {
    if (SceneObject* button = helpButton.get()) button->setActive(false);
}

void LevelsHelp::showHelp() {
    try {
        hideHelpButton();
        if (rewardReceived_) {
            showHelpWithFinishedRewarded();
            return;
        }
        AdsManager* ads = AdsManager::Instance();
        // The advert may have gone between the check and the tap: wait for the next one.
        if (!ads->IsRewardedAdsRedy()) {
            showHelpButton();
            return;
        }
        ads->ShowRewardedAd();
    } catch (const std::exception&) {
        logLine("LevelsHelp");
    }
}

void LevelsHelp::slidePanel(float y) {
    SceneObject* panel = helpPanel.get();
    if (!panel) return;
    Vec3 to = panel->localPosition();
    to.y = y;
    tweenPosition(*panel, to, animationDuration).setIgnoreTimeScale(true);
}

void LevelsHelp::showHelpWithFinishedRewarded() {
    closingLeft_ = -1;  // opened again while it was closing: it stays
    // The toolbox closes first, so that the hint is never hidden behind it.
    if (LevelFurniture* furniture = LevelFurniture::of(game()))
        if (Settings* settings = furniture->settings()) settings->closeIfOpen();
    if (SceneObject* panel = helpPanel.get()) panel->setActive(true);
    slidePanel(kShownY);
    hideHelpButton();

    auto text = dictionaryLevelsHelp_.find(currentLevelNumber_);
    Label* label = scrollViewLabel.get();
    if (text == dictionaryLevelsHelp_.end() || !label) {
        logLine("LevelsHelp");  // the panel keeps what it showed; the hint stays unpaid
        return;
    }
    label->setText(text->second);

    // The whole text must be draggable and scroll into view.
    const float height = label->drawnSize().y;
    if (SceneObject* surface = stage.get())
        if (auto* box = surface->get<BoxCollider>()) {
            const float scaleY = surface->lossyScale().y;
            box->setSize({box->size.x, scaleY != 0 ? height / scaleY : height});
        }
    if (ScrollView* view = scrollView.get()) {
        view->setContentHeight(height);
        view->resetToTop();
    }
    rewardReceived_ = true;
}

void LevelsHelp::exitHelpClick() {
    SceneObject* panel = helpPanel.get();
    if (!panel || !panel->activeSelf() || closingLeft_ >= 0) return;  // closed or closing already
    slidePanel(kHiddenY);
    cancelInvoke("disableHelpPanel");
    closingLeft_ = animationDuration + 0.01f;
}

void LevelsHelp::disableHelpPanel() {
    closingLeft_ = -1;
    if (SceneObject* panel = helpPanel.get()) panel->setActive(false);
    showHelpButton();
}

void LevelsHelp::resetHelpButton() {
    hideHelpButton();
    disableHelpPanel();
}

void LevelsHelp::describe(TypeBuilder<LevelsHelp>& t) {
    t.field("helpButton", &LevelsHelp::helpButton)
        .field("helpPanel", &LevelsHelp::helpPanel)
        .field("stage", &LevelsHelp::stage)
        .field("scrollViewLabel", &LevelsHelp::scrollViewLabel)
        .field("scrollView", &LevelsHelp::scrollView);
    t.method("showHelp", &LevelsHelp::showHelp)
        .method("showHelpWithFinishedRewarded", &LevelsHelp::showHelpWithFinishedRewarded)
        .method("showHelpButton", &LevelsHelp::showHelpButton)
        .method("hideHelpButton", &LevelsHelp::hideHelpButton)
        .method("exitHelpClick", &LevelsHelp::exitHelpClick)
        .method("disableHelpPanel", &LevelsHelp::disableHelpPanel)
        .method("resetHelpButton", &LevelsHelp::resetHelpButton)
        .method("closeIfOpen", &LevelsHelp::closeIfOpen);
    t.state("panelOpen", &LevelsHelp::panelOpen).state("rewardReceived", &LevelsHelp::rewardReceived);
}

KH_COMPONENT(LevelsHelp)

}  // namespace kh
