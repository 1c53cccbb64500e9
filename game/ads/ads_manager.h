#pragma once
// The one owner of every advert: a banner, an interstitial and a rewarded advert from each of
// two networks, the primary asked first. Lives on "_AdsManager" across scenes. Every network
// notice is handed to the main thread before it touches the game; failed loads are asked again
// after a back-off (1 s doubling to 60 s, reset by a success).
#include <memory>
#include <string>

#include "engine/core/core.h"
#include "game/ads/ad_network.h"
#include "game/ads/ad_unit_ids.h"
#include "game/ads/main_thread_executor.h"
#include "game/ads/retry_backoff.h"

namespace kh {

/// What installAds leaves in the game for the manager: the two networks and the unit ids.
struct AdsSetup {
    std::shared_ptr<AdNetwork> primary;
    std::shared_ptr<AdNetwork> secondary;
    AdUnitIds ids;
};

class AdsManager : public Component {
public:
    static constexpr const char* containerName = "_AdsManager";

    bool isAdmobBannerLoaded = false;  // any primary banner has loaded; never cleared
    std::string bannerId;              // primary banner unit id (from the settings)
    std::string interstitialId;        // primary interstitial unit id (from the settings)
    bool isRewardedAdShowed = false;   // the rewarded advert on screen has paid out

    /// The instance of the running game, made on first access (logs "AdsManager.Instance call").
    /// Without installAds the game has no networks and adverts stay off.
    static AdsManager* Instance();

    /// Shows an interstitial 1.5 s from now (game time).
    void ShowInterstitialDelayed();
    /// Shows the primary interstitial if loaded, else the secondary one; nothing when neither is.
    void ShowInterstitialAds();
    /// Shows a rewarded advert if one is ready, primary first.
    void ShowRewardedAd();
    /// A rewarded advert of either network is loaded.
    bool IsRewardedAdsRedy() const;
    /// Shows the primary banner if one has loaded, else a freshly requested secondary one.
    void ShowAdmobAds();
    /// Hides both banners.
    void HideAdmobAds();

    // Requests (also by name, for tests and scene data).
    void RequestBannerAd();
    void RequestYandexBanner();
    void LoadInterstitial();
    void RequestYandexInterstitial();
    void RequestAndLoadRewardedAd();
    void RequestYandexRewardedAd();
    int GetScreenWidthDp() const;

    /// The current adverts (tests look at them; null before they are made).
    Ad* bannerView() const { return bannerView_.get(); }
    Ad* interstitialADS() const { return interstitialADS_.get(); }
    Ad* rewardedAd() const { return rewardedAd_.get(); }
    Ad* bannerYandex() const { return bannerYandex_.get(); }
    Ad* yandexInterstitial() const { return yandexInterstitial_.get(); }
    Ad* yandexRewardedAd() const { return yandexRewardedAd_.get(); }
    /// Where network notices wait for the main thread.
    MainThreadExecutor& mainThread() { return *mainThread_; }
    /// Seconds until the next retry of a failed load of that advert (0: none pending).
    float retryPendingSeconds(AdKind kind, bool primary) const;

    static void describe(TypeBuilder<AdsManager>& t);

protected:
    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    void onDestroy() override;

private:
    struct Retry {
        RetryBackoff backoff;
        float remaining = 0;  // seconds of real time; 0: nothing pending
    };

    AdRequest CreateAdRequest() const { return {}; }
    AdRequest CreateYandexAdRequest() const { return {}; }
    void HandleInitCompleteAction();
    void HandleOnAdAdmobBannerLoaded();
    void HandleInterstitialLoaded();
    void Interstitial_OnAdClosed();
    void Interstitial_OnAdFailedToLoad(const std::string& message);
    void HandleRewardedAdLoaded();
    void HandleRewardedAdFailedToLoad(const std::string& message);
    void HandleRewardedAdClosed();
    void HandleUserEarnedReward();
    void HandleYandexRewardedAdLoaded();
    void HandleYandexRewardedAdFailedToLoad(const std::string& message);
    void HandleYandexAdClicked();
    void HandleYandexRewarded();
    void showHelpButton();
    void showRewardedHelp();

    using AdSlot = std::shared_ptr<Ad> AdsManager::*;
    /// A notice that runs `handler` on the main thread; dropped once this manager is gone, or
    /// when `slot` no longer holds the advert it held when the notice was bound.
    std::function<void()> onMain(void (AdsManager::*handler)(), AdSlot slot = nullptr);
    std::function<void(const std::string&)> onMainWithMessage(void (AdsManager::*handler)(const std::string&),
                                                              AdSlot slot);
    bool stillCurrent(AdSlot slot, const std::weak_ptr<Ad>& ad) const;
    void scheduleRetry(Retry& retry);
    void runRetries(float dt);
    void logFailure(const char* prefix, const std::exception& e);
    /// Keeps the bottom strip of the screen as tall as the banner on screen (0 when none is).
    void makeRoomForTheBanner();

    std::shared_ptr<AdNetwork> primary_;
    std::shared_ptr<AdNetwork> secondary_;
    AdUnitIds ids_;
    std::shared_ptr<MainThreadExecutor> mainThread_ = std::make_shared<MainThreadExecutor>();

    std::shared_ptr<Ad> bannerView_;
    std::shared_ptr<Ad> interstitialADS_;
    std::shared_ptr<Ad> rewardedAd_;
    std::shared_ptr<Ad> bannerYandex_;
    std::shared_ptr<Ad> yandexInterstitial_;
    std::shared_ptr<Ad> yandexRewardedAd_;

    Retry interstitialRetry_;
    Retry rewardedRetry_;
    Retry yandexRewardedRetry_;
};

}  // namespace kh
