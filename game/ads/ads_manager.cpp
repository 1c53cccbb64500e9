/*
 * Runs the banners, interstitials and rewarded adverts of two networks from one persistent
 * component. onCreate() takes the networks and ids from the AdsSetup service, and onStart() makes
 * the first requests. Notices are posted to mainThread_ and run in onUpdate(), where they set
 * flags, reset or schedule retries and ask for new adverts. The show methods try the primary
 * advert first and fall back to the secondary one. The request and show methods log a
 * std::exception instead of letting it out, so play goes on without the advert.
 */
#include "game/ads/ads_manager.h"

#include <algorithm>

#include "engine/core/type_registry.h"
#include "engine/device/safe_area.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"

namespace kh {

namespace {

constexpr float kInterstitialDelay = 1.5f;
constexpr int kSecondaryBannerHeightDp = 60;

// Runs a method by name on the first component in the scene that has it (the level's hints).
// A scene without one is no error, and nothing is logged.
void callOnFirstHaving(Game& game, const char* method) {
    // The target is picked during the walk and called only after it, so the method may create or
    // destroy objects without disturbing the walk.
    Component* target = nullptr;
    game.forEachObject([&](SceneObject& o) {
        if (target || !o.activeInHierarchy()) return;
        for (auto& c : o.components())
            if (!c->destroyed() && c->type().method(method)) {
                target = c.get();
                return;
            }
    });
    if (!target) return;
    try {
        target->type().method(method)->invoke(*target, Arg{});
    } catch (...) {
        // A failing hints component must not take the advert flow down with it.
    }
}

}  // namespace

// Only a persistent, undestroyed manager counts; otherwise a new container is made and marked to
// survive scene loads before the component is added. Needs a running game, since current() is
// dereferenced directly.
AdsManager* AdsManager::Instance() {
    Game& game = *Game::current();
    game.log().write("AdsManager.Instance call");
    for (auto* m : game.findComponents<AdsManager>(true))
        if (m->object().persistent() && !m->destroyed()) return m;
    SceneObject* o = game.createObject(containerName);
    game.dontDestroyOnLoad(o);
    return o->add<AdsManager>();
}

// Without an AdsSetup service both networks stay null and the request methods do nothing. bannerId
// and interstitialId are overwritten in either case, so a value set earlier does not last.
void AdsManager::onCreate() {
    if (auto* setup = game().service<AdsSetup>()) {
        primary_ = setup->primary;
        secondary_ = setup->secondary;
        ids_ = setup->ids;
    }
    bannerId = ids_.primaryBanner;
    interstitialId = ids_.primaryInterstitial;
}

void AdsManager::onStart() {
    if (!primary_ || !secondary_) return;  // no networks installed: adverts stay off
    primary_->initialize([] {});
    // The banner is requested now and again by HandleInitCompleteAction() once the second
    // initialize() reports back. That request replaces this advert, and stillCurrent() drops late
    // notices of the old one.
    RequestBannerAd();
    try {
        if (bannerView_) bannerView_->hide();
    } catch (const std::exception& e) {
        logFailure("AdsManager Error", e);
    }
    // The slot must be filled before onMain() runs, because onMain() remembers the advert held at
    // that moment. Bound earlier, the notices would belong to an empty slot and stillCurrent()
    // would drop them. LoadInterstitial() reloads this one object rather than replacing it.
    interstitialADS_ = primary_->makeAd(AdKind::Interstitial, interstitialId);
    AdNotices interstitialNotices;
    interstitialNotices.loaded = onMain(&AdsManager::HandleInterstitialLoaded, &AdsManager::interstitialADS_);
    interstitialNotices.closed = onMain(&AdsManager::Interstitial_OnAdClosed, &AdsManager::interstitialADS_);
    interstitialNotices.failedToLoad =
        onMainWithMessage(&AdsManager::Interstitial_OnAdFailedToLoad, &AdsManager::interstitialADS_);
    interstitialADS_->setNotices(std::move(interstitialNotices));
    primary_->setChildDirectedTreatment(-1);
    RequestAndLoadRewardedAd();
    LoadInterstitial();
    primary_->initialize(onMain(&AdsManager::HandleInitCompleteAction));
    RequestYandexRewardedAd();
    RequestYandexBanner();
}

void AdsManager::onUpdate() {
    // Notices run first, so a failure reported now sets its retry before the countdown: with a
    // frame of 0.02 s, a 1 s retry has 0.98 s left at the end of this frame. The strip comes last
    // and so reflects banners changed in this frame.
    mainThread_->runPending();
    // Retries follow real time: a paused level still gets its adverts.
    runRetries(game().clock().unscaledDeltaTime());
    makeRoomForTheBanner();
}

// Takes the taller banner, not the sum, as both sit at the bottom edge. For a HouseAd banner on a
// screen 1200 px high the strip is 1200 / 12 = 100 px.
void AdsManager::makeRoomForTheBanner() {
    // The scene moves up out of the banner's way, so no banner covers a touch target.
    const float screenHeight = Camera::screenSize(game()).y;
    float strip = 0;
    for (const auto& banner : {bannerView_, bannerYandex_})
        if (banner && banner->bannerOnScreen()) strip = std::max(strip, banner->bannerHeightPx(screenHeight));
    setBottomStripPx(game(), strip);
}

// The executor is closed first because queued notices hold a raw this. The strip is set on the
// game, not on this component, so it is reset by hand. Each destroy() has its own catch, so one
// failing advert does not keep the others from being released.
void AdsManager::onDestroy() {
    mainThread_->close();
    setBottomStripPx(game(), 0);
    for (auto* ad : {&bannerView_, &interstitialADS_, &rewardedAd_, &bannerYandex_, &yandexInterstitial_, &yandexRewardedAd_})
        if (*ad) {
            try {
                (*ad)->destroy();
            } catch (...) {
            }
            ad->reset();
        }
}

// ---- notices: every one is posted to the main thread and runs there during a frame ----

bool AdsManager::stillCurrent(AdSlot slot, const std::weak_ptr<Ad>& ad) const {
    // No slot means the notice is not tied to one advert. Otherwise the slot must still hold the
    // advert it was bound to, so a late load notice of a replaced banner is dropped.
    if (!slot) return true;
    auto bound = ad.lock();
    return bound && (this->*slot) == bound;
}

// Makes a callback that a network may call from another thread: it only posts, and both the check
// and the handler run later in runPending(). Advert and executor are held weakly, so notices
// stored in an advert do not keep it alive.
std::function<void()> AdsManager::onMain(void (AdsManager::*handler)(), AdSlot slot) {
    std::weak_ptr<MainThreadExecutor> executor = mainThread_;
    std::weak_ptr<Ad> ad = slot ? std::weak_ptr<Ad>(this->*slot) : std::weak_ptr<Ad>();
    return [executor, this, handler, slot, ad] {
        // `this` is only used on the main thread, by the executor this manager owns and drains.
        if (auto e = executor.lock())
            e->post([this, handler, slot, ad] {
                if (stillCurrent(slot, ad)) (this->*handler)();
            });
    };
}

// Same route as onMain(), with the message copied into the task because the caller's string may be
// gone when it runs.
std::function<void(const std::string&)> AdsManager::onMainWithMessage(
    void (AdsManager::*handler)(const std::string&), AdSlot slot) {
    std::weak_ptr<MainThreadExecutor> executor = mainThread_;
    std::weak_ptr<Ad> ad = slot ? std::weak_ptr<Ad>(this->*slot) : std::weak_ptr<Ad>();
    return [executor, this, handler, slot, ad](const std::string& message) {
        if (auto e = executor.lock())
            e->post([this, handler, slot, ad, message] {
                if (stillCurrent(slot, ad)) (this->*handler)(message);
            });
    };
}

void AdsManager::logFailure(const char* prefix, const std::exception& e) {
    game().log().write(std::string(prefix) + e.what());
}

// ---- banners ----

void AdsManager::RequestBannerAd() {
    if (!primary_) return;
    try {
        if (bannerView_) bannerView_->destroy();
        bannerView_ = primary_->makeAd(AdKind::Banner, bannerId, AdSize::smartBanner(), AdPosition::Bottom);
        AdNotices n;
        n.loaded = onMain(&AdsManager::HandleOnAdAdmobBannerLoaded, &AdsManager::bannerView_);
        bannerView_->setNotices(std::move(n));
        bannerView_->load(CreateAdRequest());
    } catch (const std::exception& e) {
        logFailure("AdsManager Error", e);
    }
}

void AdsManager::RequestYandexBanner() {
    if (!secondary_) return;
    try {
        if (bannerYandex_) bannerYandex_->destroy();
        bannerYandex_ = secondary_->makeAd(AdKind::Banner, ids_.secondaryBanner,
                                           AdSize::flexible(GetScreenWidthDp(), kSecondaryBannerHeightDp),
                                           AdPosition::BottomCenter);
        bannerYandex_->load(CreateYandexAdRequest());
        bannerYandex_->hide();
    } catch (const std::exception& e) {
        logFailure("AdsManager", e);
    }
}

// The safe width is cut to whole pixels before the secondary network converts it. Without that
// network the pixel count is returned unconverted.
int AdsManager::GetScreenWidthDp() const {
    const int pixels = int(safeArea(game()).w);
    return secondary_ ? secondary_->pixelsToDp(pixels) : pixels;
}

void AdsManager::HandleInitCompleteAction() { RequestBannerAd(); }

void AdsManager::HandleOnAdAdmobBannerLoaded() { isAdmobBannerLoaded = true; }

// Both banners are hidden first, so the choice starts from an empty strip. If no primary banner
// has loaded, or showing it throws, control falls to the second block, which makes a new secondary
// banner. RequestYandexBanner() leaves that banner hidden, so show() must follow it.
void AdsManager::ShowAdmobAds() {
    HideAdmobAds();
    if (isAdmobBannerLoaded) {
        try {
            if (!bannerView_) throw AdError("no banner");
            bannerView_->show();
            if (bannerYandex_) bannerYandex_->hide();
            makeRoomForTheBanner();  // at once: the scene's first frame already sees its place
            return;
        } catch (const std::exception& e) {
            logFailure("AdsManager", e);
        }
    }
    try {
        RequestYandexBanner();
        if (!bannerYandex_) throw AdError("no banner");
        bannerYandex_->show();
        if (bannerView_) bannerView_->hide();
    } catch (const std::exception& e) {
        logFailure("AdsManager", e);
    }
    makeRoomForTheBanner();
}

void AdsManager::HideAdmobAds() {
    try {
        if (bannerView_) bannerView_->hide();
    } catch (const std::exception& e) {
        logFailure("AdsManager line 113 Error", e);
    }
    try {
        if (bannerYandex_) bannerYandex_->hide();
    } catch (const std::exception& e) {
        logFailure("AdsManager Error HideAdmobAds().bannerYandex.Hide()", e);
    }
    makeRoomForTheBanner();
}

// ---- interstitials ----

void AdsManager::LoadInterstitial() {
    // The primary is reloaded only when it has no advert ready, while the secondary is replaced on
    // each call. This serves as first load, follow-up to a close and retry.
    try {
        if (interstitialADS_ && !interstitialADS_->isLoaded()) interstitialADS_->load(CreateAdRequest());
    } catch (const std::exception& e) {
        logFailure("AdsManager line 130 Error", e);
    }
    RequestYandexInterstitial();
}

void AdsManager::RequestYandexInterstitial() {
    if (!secondary_) return;
    try {
        if (yandexInterstitial_) yandexInterstitial_->destroy();
        yandexInterstitial_ = secondary_->makeAd(AdKind::Interstitial, ids_.secondaryInterstitial);
        // No failedToLoad notice is set, so a failed load starts no countdown; the next
        // LoadInterstitial() asks again.
        AdNotices n;
        // A shown secondary interstitial is spent: ask for the next one when it closes.
        n.closed = onMain(&AdsManager::RequestYandexInterstitial, &AdsManager::yandexInterstitial_);
        yandexInterstitial_->setNotices(std::move(n));
        yandexInterstitial_->load(CreateYandexAdRequest());
    } catch (const std::exception& e) {
        logFailure("AdsManager", e);
    }
}

void AdsManager::HandleInterstitialLoaded() { interstitialRetry_.backoff.reset(); }

void AdsManager::Interstitial_OnAdClosed() { LoadInterstitial(); }

void AdsManager::Interstitial_OnAdFailedToLoad(const std::string&) { scheduleRetry(interstitialRetry_); }

void AdsManager::ShowInterstitialDelayed() { invoke("ShowInterstitialAds", kInterstitialDelay); }

// If the primary throws, the error is logged and the secondary still gets its turn.
void AdsManager::ShowInterstitialAds() {
    try {
        if (interstitialADS_ && interstitialADS_->isLoaded()) {
            interstitialADS_->show();
            return;
        }
    } catch (const std::exception& e) {
        logFailure("AdsManager Error", e);
    }
    try {
        if (yandexInterstitial_ && yandexInterstitial_->isLoaded()) yandexInterstitial_->show();
    } catch (const std::exception& e) {
        logFailure("AdsManager Error", e);
    }
}

// ---- rewarded adverts ----

void AdsManager::RequestAndLoadRewardedAd() {
    if (!primary_) return;
    // A ready advert is kept, so closing the secondary one does not throw it away. One that was
    // shown, failed or is still loading is destroyed and made anew.
    if (rewardedAd_ && rewardedAd_->isLoaded()) return;
    game().log().write("Requesting Rewarded Ad.");
    try {
        if (rewardedAd_) rewardedAd_->destroy();
        rewardedAd_ = primary_->makeAd(AdKind::Rewarded, ids_.primaryRewarded);
        AdNotices n;
        n.loaded = onMain(&AdsManager::HandleRewardedAdLoaded, &AdsManager::rewardedAd_);
        n.failedToLoad = onMainWithMessage(&AdsManager::HandleRewardedAdFailedToLoad, &AdsManager::rewardedAd_);
        // Bound without a slot, unlike the others: a close must still lead to the help and to new
        // requests even if the advert was replaced meanwhile.
        n.closed = onMain(&AdsManager::HandleRewardedAdClosed);
        n.rewarded = onMain(&AdsManager::HandleUserEarnedReward, &AdsManager::rewardedAd_);
        rewardedAd_->setNotices(std::move(n));
        rewardedAd_->load(CreateAdRequest());
    } catch (const std::exception& e) {
        logFailure("AdsManager Error", e);
    }
}

// Does not check for a ready advert, so each call replaces the secondary one.
void AdsManager::RequestYandexRewardedAd() {
    if (!secondary_) return;
    try {
        if (yandexRewardedAd_) yandexRewardedAd_->destroy();
        yandexRewardedAd_ = secondary_->makeAd(AdKind::Rewarded, ids_.secondaryRewarded);
        AdNotices n;
        n.loaded = onMain(&AdsManager::HandleYandexRewardedAdLoaded, &AdsManager::yandexRewardedAd_);
        n.failedToLoad =
            onMainWithMessage(&AdsManager::HandleYandexRewardedAdFailedToLoad, &AdsManager::yandexRewardedAd_);
        n.clicked = onMain(&AdsManager::HandleYandexAdClicked, &AdsManager::yandexRewardedAd_);
        n.closed = onMain(&AdsManager::HandleRewardedAdClosed);
        n.rewarded = onMain(&AdsManager::HandleYandexRewarded, &AdsManager::yandexRewardedAd_);
        yandexRewardedAd_->setNotices(std::move(n));
        yandexRewardedAd_->load(CreateYandexAdRequest());
    } catch (const std::exception& e) {
        logFailure("AdsManager", e);
    }
}

void AdsManager::HandleRewardedAdLoaded() {
    rewardedRetry_.backoff.reset();
    showHelpButton();
}

void AdsManager::HandleRewardedAdFailedToLoad(const std::string&) { scheduleRetry(rewardedRetry_); }

void AdsManager::HandleUserEarnedReward() { isRewardedAdShowed = true; }

void AdsManager::HandleYandexRewardedAdLoaded() {
    yandexRewardedRetry_.backoff.reset();
    showHelpButton();
}

void AdsManager::HandleYandexRewardedAdFailedToLoad(const std::string&) { scheduleRetry(yandexRewardedRetry_); }

void AdsManager::HandleYandexAdClicked() { isRewardedAdShowed = true; }

void AdsManager::HandleYandexRewarded() { isRewardedAdShowed = true; }

// Relies on the reward notice running before the close. The flag it sets picks the rewarded help
// and is then cleared, so the next advert starts unpaid; without it only the help button returns.
// Both requests follow in either case, as the closed advert may be from either network.
void AdsManager::HandleRewardedAdClosed() {
    if (isRewardedAdShowed) {
        showRewardedHelp();
        isRewardedAdShowed = false;
    } else {
        showHelpButton();
    }
    RequestAndLoadRewardedAd();
    RequestYandexRewardedAd();
}

void AdsManager::ShowRewardedAd() {
    try {
        if (rewardedAd_ && rewardedAd_->isLoaded()) {
            rewardedAd_->show();
            return;
        }
    } catch (const std::exception& e) {
        logFailure("AdsManager Error", e);
    }
    if (!yandexRewardedAd_) return;
    try {
        if (yandexRewardedAd_->isLoaded()) yandexRewardedAd_->show();
    } catch (const std::exception& e) {
        logFailure("AdsManager Error", e);
    }
}

bool AdsManager::IsRewardedAdsRedy() const {
    if (rewardedAd_ && rewardedAd_->isLoaded()) return true;
    return yandexRewardedAd_ && yandexRewardedAd_->isLoaded();
}

void AdsManager::showHelpButton() { callOnFirstHaving(game(), "showHelpButton"); }

void AdsManager::showRewardedHelp() { callOnFirstHaving(game(), "showHelpWithFinishedRewarded"); }

// ---- retries of failed loads ----

void AdsManager::scheduleRetry(Retry& retry) {
    if (retry.remaining > 0) return;  // one retry at a time
    // The back-off advances only when a retry is really set, so a second failure during a 1 s wait
    // neither extends that wait nor doubles the next one.
    retry.remaining = retry.backoff.nextDelay();
}

// Counts pending retries down by the frame time. A wait of 1 s with dt 0.4 goes 0.6, 0.2, -0.2, so
// the request runs on the third frame.
void AdsManager::runRetries(float dt) {
    struct Due {
        Retry* retry;
        void (AdsManager::*request)();
    };
    const Due all[] = {{&interstitialRetry_, &AdsManager::LoadInterstitial},
                       {&rewardedRetry_, &AdsManager::RequestAndLoadRewardedAd},
                       {&yandexRewardedRetry_, &AdsManager::RequestYandexRewardedAd}};
    for (const Due& d : all) {
        if (d.retry->remaining <= 0) continue;
        d.retry->remaining -= dt;
        if (d.retry->remaining <= 0) {
            // Cleared before the request, so a retry scheduled during it survives and
            // retryPendingSeconds() gives 0 instead of the overshoot.
            d.retry->remaining = 0;
            (this->*d.request)();
        }
    }
}

// Banners and the secondary interstitial have no countdown and give 0.
float AdsManager::retryPendingSeconds(AdKind kind, bool primary) const {
    if (kind == AdKind::Interstitial && primary) return interstitialRetry_.remaining;
    if (kind == AdKind::Rewarded) return primary ? rewardedRetry_.remaining : yandexRewardedRetry_.remaining;
    return 0;
}

// These strings are the names used for lookup by text, so renaming a C++ method does not by itself
// permit changing them.
void AdsManager::describe(TypeBuilder<AdsManager>& t) {
    t.field("isAdmobBannerLoaded", &AdsManager::isAdmobBannerLoaded)
        .field("bannerId", &AdsManager::bannerId)
        .field("interstitialId", &AdsManager::interstitialId)
        .field("isRewardedAdShowed", &AdsManager::isRewardedAdShowed);
    t.method("ShowInterstitialDelayed", &AdsManager::ShowInterstitialDelayed)
        .method("ShowInterstitialAds", &AdsManager::ShowInterstitialAds)
        .method("ShowRewardedAd", &AdsManager::ShowRewardedAd)
        .method("ShowAdmobAds", &AdsManager::ShowAdmobAds)
        .method("HideAdmobAds", &AdsManager::HideAdmobAds)
        .method("RequestBannerAd", &AdsManager::RequestBannerAd)
        .method("RequestYandexBanner", &AdsManager::RequestYandexBanner)
        .method("LoadInterstitial", &AdsManager::LoadInterstitial)
        .method("RequestYandexInterstitial", &AdsManager::RequestYandexInterstitial)
        .method("RequestAndLoadRewardedAd", &AdsManager::RequestAndLoadRewardedAd)
        .method("RequestYandexRewardedAd", &AdsManager::RequestYandexRewardedAd);
}

KH_COMPONENT(AdsManager)

}  // namespace kh
