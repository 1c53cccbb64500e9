#pragma once
// One advert of the house network: a panel promoting the game. It loads on the network's
// worker thread and reports every notice from there, as a real network would.
#include <atomic>
#include <memory>

#include "game/ads/ad_network.h"
#include "game/ads/notice_worker.h"

namespace kh {

class HouseAd : public Ad, public std::enable_shared_from_this<HouseAd> {
public:
    /// Seconds a rewarded advert runs before it pays.
    static constexpr float kRewardSeconds = 3.0f;

    HouseAd(AdKind kind, std::string unitId, std::weak_ptr<NoticeWorker> worker, float loadSeconds);

    bool isLoaded() const override { return loaded_; }
    /// A banner's panel is put up when it starts loading (main thread).
    void load(const AdRequest& request) override;
    /// Puts a full-screen panel on screen (main thread); throws AdError when not loaded. A banner
    /// shows once it has loaded, as the real networks' banners do.
    void show() override;
    void hide() override;
    void destroy() override;
    bool bannerOnScreen() const override { return kind() == AdKind::Banner && onScreen(); }
    /// A twelfth of the screen's height (a 50 dp banner on a phone of 600 dp).
    float bannerHeightPx(float screenHeightPx) const override { return screenHeightPx / 12; }

    /// On screen: a loaded banner not hidden since it was made or last shown (a new banner
    /// shows as it loads), or a full-screen advert not closed yet.
    bool onScreen() const { return onScreen_ && (kind() != AdKind::Banner || loaded_); }
    bool isDestroyed() const { return destroyed_; }

    // The panel's reports (main thread); the notices follow from the worker thread.
    void playerClicked();
    void playerEarnedReward();
    void playerClosed();

private:
    void deliver(float seconds, void (HouseAd::*notify)());
    void presentBanner();

    std::weak_ptr<NoticeWorker> worker_;
    float loadSeconds_;
    std::atomic<bool> loaded_{false};
    std::atomic<bool> loading_{false};
    std::atomic<bool> onScreen_{false};
    std::atomic<bool> presented_{false};
    std::atomic<bool> destroyed_{false};
};

}  // namespace kh
