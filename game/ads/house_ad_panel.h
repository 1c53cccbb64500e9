#pragma once
// What a house advert puts on screen: a banner strip below the scene, or a full-screen panel
// promoting the game with a close button (a rewarded one pays after a short countdown). While
// a full-screen panel is up the level is paused as a game in the background would be: the
// clock stands, the sound is off and touches do not reach the level; all comes back on close.
#include <memory>
#include <vector>

#include "engine/core/core.h"

namespace kh {

class HouseAd;
class Label;

class HouseAdPanel : public Component {
public:
    /// Builds the panel of `ad` on a persistent interface object (main thread).
    static SceneObject* present(Game& game, std::shared_ptr<HouseAd> ad);

    /// The close button, and the Back key (Escape): ends a full-screen advert (no reward
    /// before the countdown ends).
    void closeAdvert();
    /// A full-screen advert covers the game: the Back key is the advert's, not the scene's.
    static bool fullScreenUp(Game& game);
    /// A tap on the promotion itself.
    void clickAdvert();

    static void describe(TypeBuilder<HouseAdPanel>& t);

protected:
    void onUpdate() override;
    void onDestroy() override;

private:
    void build();
    void holdPause();
    void releasePause();

    std::shared_ptr<HouseAd> ad_;
    bool fullScreen_ = false;
    bool pausing_ = false;
    bool rewardPaid_ = false;
    float countdown_ = 0;
    float resumeTimeScale_ = 1;
    float resumeVolume_ = 1;
    std::vector<ComponentHandle> stoppedTouch_;
    Label* countdownLabel_ = nullptr;
    SceneObject* content_ = nullptr;
    SceneObject* camera_ = nullptr;  // a banner's: its view is the bottom strip
};

}  // namespace kh
