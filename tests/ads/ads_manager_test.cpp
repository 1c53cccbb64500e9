// The ads manager over the scripted network: start-up requests, interstitials, rewarded adverts
// and the hint hooks, banners, retries of failed loads, and notices that arrive on other threads.
#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

#include "engine/core/core.h"
#include "game/ads/ads_manager.h"
#include "game/ads/install_ads.h"
#include "game/ads/scripted_ad_network.h"

namespace kh {

// Stands in for the level's hints: logs the two hooks and the thread they ran on.
class HintsProbe : public Component {
public:
    // Written by both hooks, so a test can compare it with the id of the thread that runs the
    // frames.
    std::thread::id lastThread;
    int buttonShown = 0;
    int hintsOpened = 0;
    void showHelpButton() {
        lastThread = std::this_thread::get_id();
        ++buttonShown;
        logLine("hints: button");
    }
    void showHelpWithFinishedRewarded() {
        lastThread = std::this_thread::get_id();
        ++hintsOpened;
        logLine("hints: open");
    }
    // No test hands the probe to the manager or calls the hooks itself, so the counts rise only
    // when the hooks are reached through the scene.
    static void describe(TypeBuilder<HintsProbe>& t) {
        t.method("showHelpButton", &HintsProbe::showHelpButton)
            .method("showHelpWithFinishedRewarded", &HintsProbe::showHelpWithFinishedRewarded);
    }
};
KH_COMPONENT(HintsProbe)

namespace {

using Calls = std::vector<std::string>;

// Every test starts with the start-up requests already made. The usual step is then to deliver a
// notice, run a frame so that the manager handles it, and check the calls, counts or log.
class AdsTest : public ::testing::Test {
protected:
    AdsTest() {
        installAds(game, "scripted");
        primary = ScriptedAdNetwork::primaryOf(game);
        secondary = ScriptedAdNetwork::secondaryOf(game);
        // Instance() takes no game argument, so the tests call it only after installAds has set
        // the game up.
        ads = AdsManager::Instance();
        frames(1);  // the manager's first frame: start-up requests
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) game.frame(1.0f / 60);
    }
    // Adding a half rounds to the nearest frame instead of cutting down: 0.2 s gives int(12.5) =
    // 12 frames.
    void seconds(float s) { frames(int(s * 60 + 0.5f)); }
    HintsProbe* addHints() { return game.createObject("hints")->add<HintsProbe>(); }
    // p() and s() look up the newest advert of a kind at each call. Once the manager replaces an
    // advert they return the new one, so a test that still needs the old one must keep its
    // pointer.
    std::shared_ptr<ScriptedAd> p(AdKind k) { return primary->latest(k); }
    std::shared_ptr<ScriptedAd> s(AdKind k) { return secondary->latest(k); }
    bool logged(const std::string& text) { return game.log().contains(text); }

    Game game;
    // Borrowed pointers, looked up once the adverts are installed; the fixture deletes none of
    // them.
    ScriptedAdNetwork* primary = nullptr;
    ScriptedAdNetwork* secondary = nullptr;
    AdsManager* ads = nullptr;
};

TEST_F(AdsTest, StartUpAsksBothNetworksInOrder) {
    // These two stop the test on failure, because the lines below dereference both networks.
    ASSERT_NE(primary, nullptr);
    ASSERT_NE(secondary, nullptr);
    EXPECT_EQ(ads->object().name(), "_AdsManager");
    EXPECT_TRUE(ads->object().persistent());
    // Each network keeps its own list, so the order is checked within a network and not between
    // the two. The primary one is expected to see "initialize" twice, first and last.
    EXPECT_EQ(primary->calls(), (Calls{"initialize", "make banner", "load banner", "hide banner", "make interstitial",
                                       "child directed -1", "make rewarded", "load rewarded", "load interstitial",
                                       "initialize"}));
    EXPECT_EQ(secondary->calls(), (Calls{"make interstitial", "load interstitial", "make rewarded", "load rewarded",
                                         "make banner", "load banner", "hide banner"}));
    EXPECT_TRUE(logged("AdsManager.Instance call"));
    EXPECT_TRUE(logged("Requesting Rewarded Ad."));
    EXPECT_EQ(ads->bannerId, "house-primary-banner");  // from data/ads.json
    EXPECT_EQ(ads->interstitialId, "house-primary-interstitial");
    EXPECT_EQ(s(AdKind::Banner)->size().heightDp, 60);
    EXPECT_EQ(s(AdKind::Banner)->size().widthDp, 360);  // 720 px through the network's conversion

    // Initialisation complete: the primary banner is made again, on the main thread, not hidden.
    primary->clearCalls();
    primary->completeInitialization();
    // The notice has only been sent so far; the manager may not touch the network before the next
    // frame.
    EXPECT_TRUE(primary->calls().empty() || primary->calls() == Calls{});
    frames(1);
    EXPECT_EQ(primary->calls(), (Calls{"destroy banner", "make banner", "load banner"}));
    EXPECT_EQ(AdsManager::Instance(), ads);  // one instance
}

TEST_F(AdsTest, InterstitialFollowsTheDoorAfterOneAndAHalfSecondsPrimaryFirst) {
    // Both adverts are ready, so the counts below show which network is preferred and not merely
    // which one could play.
    p(AdKind::Interstitial)->deliverLoaded();
    s(AdKind::Interstitial)->deliverLoaded();
    frames(1);
    ads->ShowInterstitialDelayed();
    // The delay is bracketed, not hit exactly: after 84 frames (1.4 s) nothing may show, and after
    // 12 more (1.6 s) the advert must be up.
    seconds(1.4f);
    EXPECT_EQ(p(AdKind::Interstitial)->showCount(), 0);
    seconds(0.2f);
    EXPECT_EQ(p(AdKind::Interstitial)->showCount(), 1);
    EXPECT_EQ(s(AdKind::Interstitial)->showCount(), 0);

    // Closing it asks for the next one of both networks.
    primary->clearCalls();
    secondary->clearCalls();
    p(AdKind::Interstitial)->deliverClosed();
    frames(1);
    // The two networks differ here: the primary advert object is loaded again, while the second
    // network's is destroyed and a new one made.
    EXPECT_EQ(primary->calls(), (Calls{"load interstitial"}));
    EXPECT_EQ(secondary->calls(), (Calls{"destroy interstitial", "make interstitial", "load interstitial"}));
}

TEST_F(AdsTest, AShownSecondInterstitialIsReplacedWhenItCloses) {
    // Only the second network's advert is loaded, so the show below has to use that one.
    s(AdKind::Interstitial)->deliverLoaded();
    frames(1);
    ads->ShowInterstitialAds();
    // Kept before the close, since afterwards s() returns the replacement.
    auto shown = s(AdKind::Interstitial);
    EXPECT_EQ(shown->showCount(), 1);
    shown->deliverClosed();
    frames(1);
    EXPECT_TRUE(shown->destroyed());
    EXPECT_NE(s(AdKind::Interstitial), shown);
    EXPECT_EQ(s(AdKind::Interstitial)->loadCount(), 1);
}

TEST_F(AdsTest, InterstitialFallsBackToTheSecondNetworkOrShowsNothing) {
    // One row gives the state before the show, then the show count expected from each network and
    // whether an error line is expected.
    struct Case {
        const char* name;
        bool primaryLoaded, secondaryLoaded, primaryShowFails;
        int primaryShows, secondaryShows;
        bool errorLogged;
    };
    const Case cases[] = {
        {"neither ready", false, false, false, 0, 0, false},
        {"only the second", false, true, false, 0, 1, false},
        {"first fails to show", true, true, true, 0, 1, true},
        {"both ready", true, true, false, 1, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new game for each row starts the show counts and the log afresh. The manager is asked
        // for again after installAds, because the counts below belong to this game's networks.
        Game fresh;
        installAds(fresh, "scripted");
        AdsManager* m = AdsManager::Instance();
        fresh.frame(1.0f / 60);
        auto* pn = ScriptedAdNetwork::primaryOf(fresh);
        auto* sn = ScriptedAdNetwork::secondaryOf(fresh);
        if (c.primaryLoaded) pn->latest(AdKind::Interstitial)->deliverLoaded();
        if (c.secondaryLoaded) sn->latest(AdKind::Interstitial)->deliverLoaded();
        // Only arms the failure; it takes effect at the show below. That attempt is not counted as
        // a show, so the row expects 0 for the primary network and 1 for the second.
        if (c.primaryShowFails) pn->latest(AdKind::Interstitial)->failNextShow("no activity");
        fresh.frame(1.0f / 60);
        // Rows without an error must add no line at all to the log, not even when neither advert
        // is ready.
        size_t linesBefore = fresh.log().history().size();
        m->ShowInterstitialAds();
        EXPECT_EQ(pn->latest(AdKind::Interstitial)->showCount(), c.primaryShows);
        EXPECT_EQ(sn->latest(AdKind::Interstitial)->showCount(), c.secondaryShows);
        EXPECT_EQ(fresh.log().contains("AdsManager Errorno activity"), c.errorLogged);
        if (!c.errorLogged) {
            EXPECT_EQ(fresh.log().history().size(), linesBefore);
        }
    }
}

TEST_F(AdsTest, RewardedReadinessAndTheHintHooks) {
    HintsProbe* hints = addHints();
    EXPECT_FALSE(ads->IsRewardedAdsRedy());

    // Only the second network has one: the button shows and a tap plays that advert.
    s(AdKind::Rewarded)->deliverLoaded();
    EXPECT_EQ(hints->buttonShown, 0);  // not before the main thread ran it
    frames(1);
    EXPECT_EQ(hints->buttonShown, 1);
    EXPECT_TRUE(ads->IsRewardedAdsRedy());
    ads->ShowRewardedAd();
    EXPECT_EQ(s(AdKind::Rewarded)->showCount(), 1);

    // Reward, then close: the hint opens and both networks are asked again.
    primary->clearCalls();
    secondary->clearCalls();
    // Both notices wait for the same frame and must run in the order sent: a close handled before
    // the reward would count as closing early and open no hint.
    s(AdKind::Rewarded)->deliverRewarded();
    s(AdKind::Rewarded)->deliverClosed();
    frames(1);
    EXPECT_EQ(hints->hintsOpened, 1);
    // The close uses up the reward flag, so the next advert does not start out as already paid.
    EXPECT_FALSE(ads->isRewardedAdShowed);
    // Both rewarded adverts are replaced, including the primary one, which was never shown.
    EXPECT_EQ(primary->calls(), (Calls{"destroy rewarded", "make rewarded", "load rewarded"}));
    EXPECT_EQ(secondary->calls(), (Calls{"destroy rewarded", "make rewarded", "load rewarded"}));

    // The primary one first when both are ready; closed before the reward: button back, no hint.
    p(AdKind::Rewarded)->deliverLoaded();
    s(AdKind::Rewarded)->deliverLoaded();
    frames(1);
    // Two loads have just been reported, so the check after the close is relative to this count
    // and does not depend on how often they showed the button.
    int buttons = hints->buttonShown;
    ads->ShowRewardedAd();
    EXPECT_EQ(p(AdKind::Rewarded)->showCount(), 1);
    EXPECT_EQ(s(AdKind::Rewarded)->showCount(), 0);
    p(AdKind::Rewarded)->deliverClosed();
    frames(1);
    EXPECT_EQ(hints->hintsOpened, 1);
    EXPECT_EQ(hints->buttonShown, buttons + 1);

    // A click on the second network's advert counts as the reward.
    s(AdKind::Rewarded)->deliverLoaded();
    frames(1);
    ads->ShowRewardedAd();
    s(AdKind::Rewarded)->deliverClicked();
    s(AdKind::Rewarded)->deliverClosed();
    frames(1);
    EXPECT_EQ(hints->hintsOpened, 2);
}

TEST_F(AdsTest, NoticesOfAReplacedAdvertAreDropped) {
    HintsProbe* hints = addHints();
    // Held here because s() returns the replacement after the request below.
    auto old = s(AdKind::Rewarded);
    old->deliverLoaded();            // on its way to the main thread...
    ads->RequestYandexRewardedAd();  // ...when the advert is replaced
    frames(1);
    EXPECT_EQ(hints->buttonShown, 0);
    EXPECT_TRUE(old->destroyed());
    EXPECT_FALSE(ads->IsRewardedAdsRedy());
}

TEST_F(AdsTest, SceneWithoutHintsIgnoresRewardedNotices) {
    // Marks the end of the log, so that only lines written from here on are compared.
    size_t lines = game.log().history().size();
    s(AdKind::Rewarded)->deliverLoaded();
    p(AdKind::Rewarded)->deliverLoaded();
    frames(1);
    ads->ShowRewardedAd();
    p(AdKind::Rewarded)->deliverRewarded();
    p(AdKind::Rewarded)->deliverClosed();
    frames(1);
    // Only the manager's own request line follows the close.
    std::vector<std::string> after(game.log().history().begin() + long(lines), game.log().history().end());
    // The whole tail is compared, so a complaint about the absent hints object would fail the
    // test.
    EXPECT_EQ(after, (Calls{"Requesting Rewarded Ad."}));
}

TEST_F(AdsTest, BannerFallsBackToAFreshSecondBanner) {
    secondary->clearCalls();
    ads->ShowAdmobAds();
    // With no primary banner loaded, the old second banner is hidden and destroyed, and a new one
    // is made, loaded, hidden and at last shown.
    EXPECT_EQ(secondary->calls(),
              (Calls{"hide banner", "destroy banner", "make banner", "load banner", "hide banner", "show banner"}));
    EXPECT_TRUE(s(AdKind::Banner)->visible());

    p(AdKind::Banner)->deliverLoaded();
    frames(1);
    EXPECT_TRUE(ads->isAdmobBannerLoaded);
    // The same call now prefers the primary banner and must also take the second one off the
    // screen.
    ads->ShowAdmobAds();
    EXPECT_TRUE(p(AdKind::Banner)->visible());
    EXPECT_FALSE(s(AdKind::Banner)->visible());

    ads->HideAdmobAds();
    EXPECT_FALSE(p(AdKind::Banner)->visible());
}

TEST_F(AdsTest, FailedLoadsAreRetriedWithABoundedBackOff) {
    // The primary rewarded advert keeps failing: 1 s, 2 s, 4 s between attempts, not at once.
    auto failAndWait = [&](float expectedDelay) {
        // A retry makes a new advert, so the number made so far tells whether one has happened.
        int made = int(primary->made(AdKind::Rewarded).size());
        p(AdKind::Rewarded)->deliverFailedToLoad("no fill");
        frames(1);
        // The tolerance covers the frame that has just run, which may already have taken 1/60 s
        // off the wait.
        EXPECT_NEAR(ads->retryPendingSeconds(AdKind::Rewarded, true), expectedDelay, 0.05f);
        // Checks both sides of the delay: for 2 s, nothing new after about 1.9 s and exactly one
        // new advert by about 2.1 s.
        seconds(expectedDelay - 0.1f);
        EXPECT_EQ(int(primary->made(AdKind::Rewarded).size()), made) << "retried early";
        seconds(0.2f);
        EXPECT_EQ(int(primary->made(AdKind::Rewarded).size()), made + 1) << "not retried";
    };
    // The order of these calls matters, as each failure doubles the wait left by the one before.
    failAndWait(1);
    failAndWait(2);
    failAndWait(4);
    // A success starts the series again.
    p(AdKind::Rewarded)->deliverLoaded();
    frames(1);
    // Showing and closing uses up the loaded advert, so the next failure is delivered to a newly
    // requested one.
    ads->ShowRewardedAd();
    p(AdKind::Rewarded)->deliverClosed();
    frames(1);
    failAndWait(1);

    // The primary interstitial's retry runs LoadInterstitial (both interstitials).
    primary->clearCalls();
    p(AdKind::Interstitial)->deliverFailedToLoad("no fill");
    frames(1);
    // The failure has been handled by now, but the new request must wait for the back-off.
    EXPECT_TRUE(primary->calls().empty());
    seconds(1.1f);
    EXPECT_EQ(primary->calls(), (Calls{"load interstitial"}));
}

TEST(RetryBackoff, DoublesToSixtySecondsAndResets) {
    RetryBackoff b;
    std::vector<float> got;
    for (int i = 0; i < 9; ++i) got.push_back(b.nextDelay());
    // The tries after 32 would be 64 and more, but are held at 60.
    EXPECT_EQ(got, (std::vector<float>{1, 2, 4, 8, 16, 32, 60, 60, 60}));
    b.reset();
    EXPECT_EQ(b.nextDelay(), 1);
}

TEST_F(AdsTest, NoticesFromOtherThreadsRunOnTheMainThread) {
    HintsProbe* hints = addHints();
    const auto mainThread = std::this_thread::get_id();
    // Notices from the networks' own threads, as real networks send them.
    std::thread sdk([&] {
        s(AdKind::Rewarded)->deliverLoaded();
        p(AdKind::Banner)->deliverLoaded();
        p(AdKind::Rewarded)->deliverFailedToLoad("no fill");
    });
    // The game keeps running frames meanwhile.
    for (int i = 0; i < 5; ++i) frames(1);
    // The loop may finish before the thread has sent everything. Joining first and then running
    // one more frame makes sure that each notice has been handled before the checks.
    sdk.join();
    frames(1);
    EXPECT_EQ(hints->buttonShown, 1);
    EXPECT_EQ(hints->lastThread, mainThread);
    EXPECT_TRUE(ads->isAdmobBannerLoaded);
    // Only "still waiting" can be checked, since the number of frames run since the failure
    // depends on thread timing.
    EXPECT_GT(ads->retryPendingSeconds(AdKind::Rewarded, true), 0);

    ads->ShowRewardedAd();
    std::thread sdk2([&] {
        auto ad = s(AdKind::Rewarded);
        // The click stands for the reward and so has to come before the close, which then opens
        // the hint.
        ad->deliverClicked();
        ad->deliverClosed();
    });
    for (int i = 0; i < 5; ++i) frames(1);
    sdk2.join();
    frames(1);
    EXPECT_EQ(hints->hintsOpened, 1);
    EXPECT_EQ(hints->lastThread, mainThread);
}

TEST(AdsLifetime, NoticesAfterTheGameEndedAreDropped) {
    // Shared ownership keeps the advert alive past the end of the game, so it can still send
    // notices.
    std::shared_ptr<ScriptedAd> late;
    {
        Game game;
        installAds(game, "scripted");
        AdsManager::Instance();
        game.frame(1.0f / 60);
        late = ScriptedAdNetwork::secondaryOf(game)->latest(AdKind::Rewarded);
    }
    late->deliverLoaded();  // the manager is gone: nothing may run
    late->deliverClosed();
    // There is no state left to check; the test passes by getting here.
    SUCCEED();
}

TEST(AdsModes, NoneAndUnknownModesLoadNothingAndKeepTheGameRunning) {
    for (const char* mode : {"none", "bogus"}) {
        SCOPED_TRACE(mode);
        Game game;
        installAds(game, mode);
        AdsManager* ads = AdsManager::Instance();
        // 200 frames are about 3.3 s: the waits of 1 s and 2 s have run out, and the 4 s wait has
        // about 3.7 s left.
        for (int i = 0; i < 200; ++i) game.frame(1.0f / 60);
        EXPECT_FALSE(ads->IsRewardedAdsRedy());
        // With no advert to play, the three show calls must simply return.
        ads->ShowInterstitialAds();
        ads->ShowRewardedAd();
        ads->ShowAdmobAds();
        game.frame(1.0f / 60);
        EXPECT_EQ(game.log().contains("unknown advert mode"), std::string(mode) == "bogus");
        // Retries back off: after 3 s the rewarded advert waits 4 s, not at once.
        EXPECT_GT(ads->retryPendingSeconds(AdKind::Rewarded, false), 0.5f);
    }
}

}  // namespace
}  // namespace kh
