// The house network: adverts that load on its own worker thread, full-screen panels that pause
// the level while they cover it, a rewarded one that pays after its countdown.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/core/core.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_system.h"
#include "game/ads/ads_manager.h"
#include "game/ads/house_ad.h"
#include "game/ads/house_ad_network.h"
#include "game/ads/house_ad_panel.h"
#include "game/ads/install_ads.h"
#include "game/ui/exit_game.h"

namespace kh {

class HouseHintsProbe : public Component {
public:
    int opened = 0;
    void showHelpButton() {}
    void showHelpWithFinishedRewarded() { ++opened; }
    static void describe(TypeBuilder<HouseHintsProbe>& t) {
        t.method("showHelpButton", &HouseHintsProbe::showHelpButton)
            .method("showHelpWithFinishedRewarded", &HouseHintsProbe::showHelpWithFinishedRewarded);
    }
};
KH_COMPONENT(HouseHintsProbe)

namespace {

class HouseAdTest : public ::testing::Test {
protected:
    HouseAdTest() {
        installAds(game, "house");
        ads = AdsManager::Instance();
        game.frame(1.0f / 60);
    }
    // Runs frames until `done` holds, giving the worker thread real time; false after 10 s.
    template <class F>
    bool runUntil(F done) {
        auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            game.frame(1.0f / 60);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) game.frame(1.0f / 60);
    }

    Game game;
    AdsManager* ads = nullptr;
};

TEST_F(HouseAdTest, InterstitialPausesTheLevelUntilClosed) {
    ASSERT_TRUE(runUntil([&] { return ads->interstitialADS() && ads->interstitialADS()->isLoaded(); }));
    ads->ShowInterstitialAds();
    SceneObject* panel = game.find("HouseAdvert");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(game.clock().timeScale(), 0);
    // Something that sets the clock running under the advert (a skip) waits for the close.
    game.clock().setTimeScale(1);
    frames(1);
    EXPECT_EQ(game.clock().timeScale(), 0);

    panel->get<HouseAdPanel>()->closeAdvert();
    ASSERT_TRUE(runUntil([&] { return game.find("HouseAdvert") == nullptr; }));
    EXPECT_EQ(game.clock().timeScale(), 1);
    // Closed: the manager asks for the next one, which the worker loads again.
    ASSERT_TRUE(runUntil([&] { return ads->interstitialADS()->isLoaded(); }));
}

TEST_F(HouseAdTest, BackKeyClosesAFullScreenAdvertAndKeepsItFromTheScene) {
    Input* input = game.addSubsystem(std::make_unique<Input>(true));
    ASSERT_TRUE(runUntil([&] { return ads->interstitialADS() && ads->interstitialADS()->isLoaded(); }));
    EXPECT_FALSE(HouseAdPanel::fullScreenUp(game));
    ads->ShowInterstitialAds();
    ASSERT_NE(game.find("HouseAdvert"), nullptr);
    // The scene's Back-key handlers ask this and leave the key to the advert.
    EXPECT_TRUE(HouseAdPanel::fullScreenUp(game));
    input->pushKey(Key::Escape, true);
    input->pushKey(Key::Escape, false);
    frames(1);
    ASSERT_TRUE(runUntil([&] { return game.find("HouseAdvert") == nullptr; }));
    EXPECT_FALSE(HouseAdPanel::fullScreenUp(game));
    EXPECT_EQ(game.clock().timeScale(), 1);
}

// Quitting with the quit button's Back key: over a full-screen advert the press closes the
// advert and the game goes on; with no advert up one press quits.
TEST_F(HouseAdTest, BackQuitsOnlyWhenNoAdvertCoversTheGame) {
    Input* input = game.addSubsystem(std::make_unique<Input>(true));
    game.createObject("quit")->add<ExitGame>();
    auto back = [&] {
        input->pushKey(Key::Escape, true);
        frames(1);
        input->pushKey(Key::Escape, false);
        frames(1);
    };
    ASSERT_TRUE(runUntil([&] { return ads->interstitialADS() && ads->interstitialADS()->isLoaded(); }));
    ads->ShowInterstitialAds();
    ASSERT_TRUE(HouseAdPanel::fullScreenUp(game));
    back();
    EXPECT_FALSE(game.quitRequested());
    ASSERT_TRUE(runUntil([&] { return game.find("HouseAdvert") == nullptr; }));
    back();
    EXPECT_TRUE(game.quitRequested());
}

TEST_F(HouseAdTest, RewardedPaysAfterItsCountdownAndOpensTheHint) {
    auto* hints = game.createObject("hints")->add<HouseHintsProbe>();
    ASSERT_TRUE(runUntil([&] { return ads->IsRewardedAdsRedy(); }));
    ads->ShowRewardedAd();
    SceneObject* panel = game.find("HouseAdvert");
    ASSERT_NE(panel, nullptr);
    // The countdown runs on real frame time while the clock stands.
    frames(int(HouseAd::kRewardSeconds * 60) + 5);
    ASSERT_TRUE(runUntil([&] { return ads->isRewardedAdShowed; }));
    panel->get<HouseAdPanel>()->closeAdvert();
    ASSERT_TRUE(runUntil([&] { return hints->opened == 1; }));
    EXPECT_FALSE(ads->isRewardedAdShowed);
}

TEST_F(HouseAdTest, RewardedClosedEarlyPaysNothing) {
    auto* hints = game.createObject("hints")->add<HouseHintsProbe>();
    ASSERT_TRUE(runUntil([&] { return ads->IsRewardedAdsRedy(); }));
    ads->ShowRewardedAd();
    frames(30);
    game.find("HouseAdvert")->get<HouseAdPanel>()->closeAdvert();
    ASSERT_TRUE(runUntil([&] { return game.find("HouseAdvert") == nullptr; }));
    frames(5);
    EXPECT_EQ(hints->opened, 0);
    EXPECT_EQ(game.clock().timeScale(), 1);
}

// The banner made once the network is ready is not hidden: it shows as it loads, in a strip of
// its own below the scene, and the scene's cameras make room for it.
TEST_F(HouseAdTest, BannerShowsAsItLoadsBelowTheSceneAndHides) {
    ASSERT_TRUE(runUntil([&] { return ads->isAdmobBannerLoaded && ads->bannerView()->bannerOnScreen(); }));
    frames(1);
    EXPECT_NE(game.find("HouseBanner/content/banner"), nullptr);
    EXPECT_FLOAT_EQ(bottomStripPx(game), 100);  // a twelfth of 1200
    EXPECT_EQ(game.clock().timeScale(), 1);      // a banner does not pause
    // A tap in the strip finds the banner's own button; just above it the banner is not.
    UISystem ui;
    Widget* tapped = ui.widgetAt(game, {360, 50});
    ASSERT_NE(tapped, nullptr);
    EXPECT_EQ(tapped->object().path(), "HouseBanner/content/banner");
    EXPECT_EQ(ui.widgetAt(game, {360, 110}), nullptr);
    ads->HideAdmobAds();
    frames(1);
    EXPECT_EQ(game.find("HouseBanner/content/banner"), nullptr);
    EXPECT_EQ(bottomStripPx(game), 0);
    ads->ShowAdmobAds();
    frames(1);
    EXPECT_NE(game.find("HouseBanner/content/banner"), nullptr);
    EXPECT_FALSE(ads->bannerYandex()->bannerOnScreen());
}

TEST(HouseAdNetwork, LoadWithoutAUnitIdIsAnError) {
    HouseAdNetwork network(0);
    auto ad = network.makeAd(AdKind::Interstitial, "", {}, AdPosition::Bottom);
    EXPECT_THROW(ad->load({}), AdError);
    EXPECT_THROW(ad->show(), AdError);  // not loaded
}

}  // namespace
}  // namespace kh
