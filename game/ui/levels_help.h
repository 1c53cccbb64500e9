#pragma once
// The hint of a level scene. The hint button shows only while a rewarded advert is ready
// (checked again every 2 s); a tap plays the advert, and an earned reward slides the hint panel
// in with this level's text. Once paid for, the hint reopens without an advert while the scene
// lives. The texts follow the system language: "HelpRu" for Russian, Ukrainian and Belarusian,
// "HelpEn" otherwise, looked up by the level id in decimal ("7").
//
// The panel's places are local to its parent: a parent scaled 0.01 lets them read as pixels.
// The slides and the close follow real time: the hint opens and closes while the game is paused,
// and the toolbox and the hint panel never stand over each other (opening one closes the other).
#include <map>
#include <string>

#include "engine/core/core.h"

namespace kh {

class Label;
class ScrollView;

class LevelsHelp : public Component {
public:
    static constexpr float animationDuration = 0.5f;  // seconds of a panel slide
    static constexpr float kShownY = 130;              // the panel's local y in view
    static constexpr float kHiddenY = 800;             // and out of view, above the screen
    static constexpr float kButtonCheckSeconds = 2;     // the advert readiness check repeats this often

    ObjectRef helpButton;           // found by the name "helpButton" when the scene starts
    ObjectRef helpPanel;
    ObjectRef stage;                // the scroll view's drag surface (a BoxCollider sized to the text)
    CompRef<Label> scrollViewLabel;
    CompRef<ScrollView> scrollView;

    /// The hint button's tap: the hint at once when paid for, else a rewarded advert.
    void showHelp();
    /// Opens the panel with this level's text (after an earned reward, or when already paid).
    void showHelpWithFinishedRewarded();
    /// Shows the hint button when an advert is ready and the panel is closed; else checks again in 2 s.
    void showHelpButton();
    void hideHelpButton();
    /// The panel's close button: slides the panel away, then `disableHelpPanel`.
    void exitHelpClick();
    /// Hides the panel, then `showHelpButton`.
    void disableHelpPanel();
    /// `hideHelpButton`, then `disableHelpPanel`.
    void resetHelpButton();
    /// The panel is up (or on its way up): it has not been closed.
    bool panelOpen() const;
    /// Closes the panel when it is up (the toolbox opening over it, say).
    void closeIfOpen();

    bool rewardReceived() const { return rewardReceived_; }
    const std::string& currentLevelNumber() const { return currentLevelNumber_; }
    const std::map<std::string, std::string>& dictionaryLevelsHelp() const { return dictionaryLevelsHelp_; }
    /// The text resource this scene reads its hints from.
    const std::string& resourceName() const { return resourceName_; }

    static void describe(TypeBuilder<LevelsHelp>& t);

protected:
    void onStart() override;
    void onUpdate() override;

private:
    /// Starts a slide of the panel to local y `y`, its x and z kept.
    void slidePanel(float y);

    std::map<std::string, std::string> dictionaryLevelsHelp_;
    bool rewardReceived_ = false;
    std::string currentLevelNumber_;
    std::string resourceName_;
    // Real seconds until the closing panel is put away; below 0 when none is closing. The
    // close follows real time so that a paused level (the toolbox open) can still close it.
    float closingLeft_ = -1;
};

}  // namespace kh
