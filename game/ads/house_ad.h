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

    void load(const AdRequest& request) override;
    bool isLoaded() const override { return loaded_; }
    /// Puts the panel on screen (main thread); throws AdError when not loaded.
    void show() override;
    void hide() override;
    void destroy() override;

    /// On screen: a shown banner not hidden since, or a full-screen advert not closed yet.
    bool onScreen() const { return onScreen_; }
    bool isDestroyed() const { return destroyed_; }

    // The panel's reports (main thread); the notices follow from the worker thread.
    void playerClicked();
    void playerEarnedReward();
    void playerClosed();

private:
    void deliver(float seconds, void (HouseAd::*notify)());

    std::weak_ptr<NoticeWorker> worker_;
    float loadSeconds_;
    std::atomic<bool> loaded_{false};
    std::atomic<bool> loading_{false};
    std::atomic<bool> onScreen_{false};
    std::atomic<bool> presented_{false};
    std::atomic<bool> destroyed_{false};
};

}  // namespace kh
