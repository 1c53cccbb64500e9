// The banner components of scenes, and the advert unit ids from the settings file and the
// environment.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "engine/core/core.h"
#include "game/ads/ad_unit_ids.h"
#include "game/ads/ads_manager.h"
#include "game/ads/hide_admob_ads.h"
#include "game/ads/install_ads.h"
#include "game/ads/scripted_ad_network.h"
#include "game/ads/show_admob_ads.h"

namespace kh {
namespace {

namespace fs = std::filesystem;

TEST(BannerComponents, ShowOnStartAndHideAgainEveryTwoSeconds) {
    Game game;
    installAds(game, "scripted");
    AdsManager* ads = AdsManager::Instance();
    game.frame(1.0f / 60);
    auto* secondary = ScriptedAdNetwork::secondaryOf(game);

    game.createObject("show")->add<ShowAdmobAds>();
    game.frame(1.0f / 60);
    EXPECT_TRUE(secondary->latest(AdKind::Banner)->visible());  // no primary banner yet

    // Hides the banner as soon as it starts, well before its first two seconds are over.
    auto* hide = game.createObject("hide")->add<HideAdmobAds>();
    game.frame(1.0f / 60);
    EXPECT_FALSE(secondary->latest(AdKind::Banner)->visible());
    // A banner that turns up later is hidden again within maxTime.
    ads->ShowAdmobAds();
    // 125 frames are about 2.08 s, just past one full round of the timer.
    for (int i = 0; i < 60 * 2 + 5; ++i) game.frame(1.0f / 60);
    EXPECT_FALSE(secondary->latest(AdKind::Banner)->visible());
    // The timer has started again after hiding the banner; it does not run on past its limit.
    EXPECT_LT(hide->currentTime, hide->maxTime);
}

class AdUnitIdsTest : public ::testing::Test {
protected:
    // The process id in the name keeps test runs going on at the same time from sharing a file.
    fs::path file = fs::temp_directory_path() / ("kh_ads_" + std::to_string(::getpid()) + ".json");
    ~AdUnitIdsTest() override { fs::remove(file); }
    // The temporary stream closes at the end of the statement, so the text is in the file before
    // load reads it.
    void write(const std::string& text) { std::ofstream(file) << text; }
    // Stands in for the process environment. The lookup keeps its own copy of the map, since the
    // parameter is gone once this returns, and answers nullopt for a name that is not set.
    static AdUnitIds::EnvLookup env(std::map<std::string, std::string> vars) {
        return [vars](const std::string& name) -> std::optional<std::string> {
            auto it = vars.find(name);
            if (it == vars.end()) return std::nullopt;
            return it->second;
        };
    }
};

TEST_F(AdUnitIdsTest, FileThenEnvironment) {
    write(R"({"primary_banner": "pb", "secondary_rewarded": "sr"})");
    std::vector<std::string> errors;
    // Covers each source: primary_banner is only in the file, the primary interstitial only in the
    // environment, and the secondary rewarded id in both, where the environment wins.
    AdUnitIds ids = AdUnitIds::load(file.string(), env({{"KH_AD_SECONDARY_REWARDED", "env-sr"},
                                                        {"KH_AD_PRIMARY_INTERSTITIAL", "env-pi"}}), errors);
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(ids.primaryBanner, "pb");
    EXPECT_EQ(ids.primaryInterstitial, "env-pi");
    EXPECT_EQ(ids.secondaryRewarded, "env-sr");
    EXPECT_EQ(ids.secondaryBanner, "");
}

TEST_F(AdUnitIdsTest, BadFilesAreReportedAndLoseNothing) {
    struct Case {
        const char* text;
        const char* error;
    };
    // Each text has one fault and a fragment its message must contain. A repeated key, an unknown
    // key and a value of the wrong type are errors too, although the JSON is otherwise well
    // formed.
    const Case cases[] = {
        {"{\"primary_banner\": ", "line"},
        {"[1, 2]", "expected an object"},
        {R"({"primary_banner": "pb", "primary_banner": "again"})", "line"},
        {R"({"primary_banner": "pb", "banner": "x"})", "unknown key \"banner\""},
        {R"({"primary_banner": "pb", "primary_rewarded": 7})", "must be a string"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        write(c.text);
        std::vector<std::string> errors;
        AdUnitIds ids = AdUnitIds::load(file.string(), env({{"KH_AD_SECONDARY_BANNER", "sb"}}), errors);
        // Stops this test when the count is wrong, because the next line reads errors[0].
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find(c.error), std::string::npos) << errors[0];
        EXPECT_EQ(ids.secondaryBanner, "sb");  // the environment still applies
    }
    std::vector<std::string> errors;
    // A file that does not exist gives one message as well.
    AdUnitIds::load((file.string() + ".missing"), nullptr, errors);
    EXPECT_EQ(errors.size(), 1u);
}

TEST(AdUnitIdsInGame, AMissingIdIsAFailureInTheLogNotACrash) {
    Game game;
    ::setenv("KH_AD_SECONDARY_REWARDED", "", 1);
    // The variable is set only around this call, so the ids have to be read here and not when the
    // manager makes its first requests.
    installAds(game, "scripted");
    ::unsetenv("KH_AD_SECONDARY_REWARDED");
    AdsManager* ads = AdsManager::Instance();
    game.frame(1.0f / 60);
    // The message follows the "AdsManager" prefix without a space, so the expected text runs
    // together.
    EXPECT_TRUE(game.log().contains("AdsManagerno ad unit id for the secondary rewarded"));
    EXPECT_EQ(ads->yandexRewardedAd(), nullptr);
    // Showing must also cope with there being no advert object for the second network.
    ads->ShowRewardedAd();
    EXPECT_FALSE(ads->IsRewardedAdsRedy());
}

}  // namespace
}  // namespace kh
