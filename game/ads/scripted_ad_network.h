#pragma once
// An advert network for tests: it records every operation the game asks of it, and the test
// decides every load, failure, click, reward and close (from any thread it likes).
#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "game/ads/ad_network.h"

namespace kh {

class Game;
class ScriptedAdNetwork;

class ScriptedAd : public Ad {
public:
    ScriptedAd(ScriptedAdNetwork& network, AdKind kind, std::string unitId, AdSize size);

    void load(const AdRequest& request) override;
    bool isLoaded() const override { return loaded_; }
    void show() override;
    void hide() override;
    void destroy() override;
    bool bannerOnScreen() const override { return kind() == AdKind::Banner && visible_ && loaded_; }
    /// Its size in dp at this network's two pixels a dp; a smart banner is 50 dp tall.
    float bannerHeightPx(float screenHeightPx) const override;

    // What the test makes the network report.
    void deliverLoaded();
    void deliverFailedToLoad(const std::string& message);
    void deliverOpened();
    void deliverClicked();
    void deliverRewarded();
    void deliverClosed();

    /// The next show() throws AdError with this message (empty: shows normally).
    void failNextShow(std::string message);

    int loadCount() const { return loads_; }
    int showCount() const { return shows_; }
    bool visible() const { return visible_; }
    bool destroyed() const { return destroyed_; }
    AdSize size() const { return size_; }

private:
    ScriptedAdNetwork& network_;
    AdSize size_;
    std::atomic<bool> loaded_{false};
    std::atomic<bool> visible_{false};
    std::atomic<bool> destroyed_{false};
    std::atomic<int> loads_{0};
    std::atomic<int> shows_{0};
    std::mutex failMutex_;
    std::string failShow_;
};

class ScriptedAdNetwork : public AdNetwork {
public:
    explicit ScriptedAdNetwork(std::string role) : role_(std::move(role)) {}

    std::string name() const override { return "scripted"; }
    void initialize(std::function<void()> onComplete) override;
    void setChildDirectedTreatment(int tag) override;
    std::shared_ptr<Ad> makeAd(AdKind kind, const std::string& unitId, AdSize size, AdPosition position) override;
    int pixelsToDp(int pixels) const override { return pixels / 2; }

    /// Runs the completion handlers initialize() was given so far.
    void completeInitialization();
    /// The most recent advert of a kind made by the game (null when none).
    std::shared_ptr<ScriptedAd> latest(AdKind kind) const;
    std::vector<std::shared_ptr<ScriptedAd>> made(AdKind kind) const;
    /// Every operation asked so far, e.g. "make banner", "load rewarded", "show interstitial".
    std::vector<std::string> calls() const;
    void clearCalls();
    int childDirectedTreatment() const { return childDirected_; }

    /// The scripted networks installAds put into `game` (null when it used another mode).
    static ScriptedAdNetwork* primaryOf(Game& game);
    static ScriptedAdNetwork* secondaryOf(Game& game);

    void record(std::string call);
    static const char* kindName(AdKind kind);

private:
    std::string role_;
    mutable std::mutex mutex_;
    std::vector<std::string> calls_;
    std::vector<std::shared_ptr<ScriptedAd>> ads_;
    std::vector<std::function<void()>> initHandlers_;
    std::atomic<int> childDirected_{0};
};

}  // namespace kh
