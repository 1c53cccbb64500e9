/*
 * Takes an advert through loading, showing and closing with atomic flags shared by the main and
 * worker threads. load() posts a timed task to the worker, which marks the advert loaded; show()
 * hands it to HouseAdPanel, and the player's actions come back as notices sent by deliver(). Tasks
 * hold the advert weakly and do nothing if it is gone or destroyed.
 */
#include "game/ads/house_ad.h"

#include "engine/core/game.h"
#include "game/ads/house_ad_panel.h"

namespace kh {

HouseAd::HouseAd(AdKind kind, std::string unitId, std::weak_ptr<NoticeWorker> worker, float loadSeconds)
    : Ad(kind, std::move(unitId)), worker_(std::move(worker)), loadSeconds_(loadSeconds) {
    // A banner shows as soon as it has loaded unless it is hidden first.
    onScreen_ = kind == AdKind::Banner;
}

void HouseAd::presentBanner() {
    // One panel per advert: the flag stays set, so later show() calls only make the banner visible
    // again.
    if (presented_) return;
    Game* game = Game::current();
    if (!game) throw AdError("no game to show the house banner in");
    presented_ = true;
    HouseAdPanel::present(*game, shared_from_this());
}

void HouseAd::deliver(float seconds, void (HouseAd::*notify)()) {
    auto worker = worker_.lock();
    if (!worker) return;
    std::weak_ptr<HouseAd> self = weak_from_this();
    worker->post(seconds, [self, notify] {
        if (auto ad = self.lock(); ad && !ad->destroyed_) ((*ad).*notify)();
    });
}

void HouseAd::load(const AdRequest&) {
    if (unitId().empty()) throw AdError("house advert without an ad unit id");
    // exchange() tests and sets in one step, so a repeated call cannot post a second load.
    if (loaded_ || loading_.exchange(true)) return;
    auto worker = worker_.lock();
    if (!worker) throw AdError("house network is gone");
    if (kind() == AdKind::Banner) presentBanner();  // its strip waits, empty, until it loads
    std::weak_ptr<HouseAd> self = weak_from_this();
    worker->post(loadSeconds_, [self] {
        auto ad = self.lock();
        if (!ad || ad->destroyed_) return;
        // Set before the notice, so a handler finds isLoaded() true.
        ad->loaded_ = true;
        ad->loading_ = false;
        ad->notifyLoaded();
    });
}

void HouseAd::show() {
    if (destroyed_) throw AdError("house advert destroyed");
    if (kind() == AdKind::Banner) {
        onScreen_ = true;
        presentBanner();
        return;
    }
    if (!loaded_) throw AdError("house advert not loaded");
    Game* game = Game::current();
    if (!game) throw AdError("no game to show the house advert in");
    // A full-screen advert is spent by showing it.
    loaded_ = false;
    onScreen_ = true;
    presented_ = true;
    HouseAdPanel::present(*game, shared_from_this());
    deliver(0, &HouseAd::notifyOpened);
}

void HouseAd::hide() {
    // Only a banner hides; a full-screen advert stays until the player closes it.
    if (kind() == AdKind::Banner) onScreen_ = false;
}

void HouseAd::destroy() {
    // Set first, so tasks still queued on the worker stop at their check.
    destroyed_ = true;
    loaded_ = false;
    onScreen_ = false;
    dropNotices();
}

void HouseAd::playerClicked() { deliver(0, &HouseAd::notifyClicked); }

void HouseAd::playerEarnedReward() { deliver(0, &HouseAd::notifyRewarded); }

void HouseAd::playerClosed() {
    // Only the call that clears the flag reports: closing twice sends one notice, and closing
    // after destroy() sends none.
    if (!onScreen_.exchange(false)) return;
    deliver(0, &HouseAd::notifyClosed);
}

}  // namespace kh
