#pragma once
// The advert network layer the ads manager talks to: a network makes adverts of three kinds,
// each advert loads, shows, hides and is destroyed, and reports what happened through notices.
// Notices may arrive on any thread (a real network calls back from its own threads), so the
// manager hands them to the main thread before it touches the game.
#include <functional>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>

namespace kh {

enum class AdKind { Banner, Interstitial, Rewarded };

/// An advert request: this game asks without keywords or targeting.
struct AdRequest {};

enum class AdPosition { Bottom, BottomCenter };

/// Banner size: the network's own adaptive size (`smart`) or a flexible width x height in dp.
struct AdSize {
    bool smart = true;
    int widthDp = 0;
    int heightDp = 0;
    static AdSize smartBanner() { return {}; }
    static AdSize flexible(int widthDp, int heightDp) { return {false, widthDp, heightDp}; }
};

/// What a failing advert operation throws; its message goes to the game log.
struct AdError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The notices an advert sends. Each may be called on any thread.
struct AdNotices {
    std::function<void()> loaded;
    std::function<void(const std::string& message)> failedToLoad;
    std::function<void()> opened;
    std::function<void()> clicked;
    std::function<void()> rewarded;  // the player earned the reward
    std::function<void()> closed;
};

/// One advert of one network. Operations are called on the main thread and may throw AdError.
class Ad {
public:
    Ad(AdKind kind, std::string unitId) : kind_(kind), unitId_(std::move(unitId)) {}
    virtual ~Ad() = default;
    Ad(const Ad&) = delete;
    Ad& operator=(const Ad&) = delete;

    AdKind kind() const { return kind_; }
    const std::string& unitId() const { return unitId_; }

    /// Replaces the notices (thread-safe); set them before load.
    void setNotices(AdNotices notices);
    /// Starts loading; the result comes later as `loaded` or `failedToLoad`.
    virtual void load(const AdRequest& request) = 0;
    /// True once the network reported it loaded (and it has not been shown since).
    virtual bool isLoaded() const = 0;
    virtual void show() = 0;
    virtual void hide() = 0;
    /// Releases the advert: no notice of it arrives afterwards.
    virtual void destroy() = 0;
    /// A banner the player sees now: loaded, and shown (not hidden since).
    virtual bool bannerOnScreen() const { return false; }
    /// The height in pixels a banner takes along the bottom of a screen `screenHeightPx` tall.
    virtual float bannerHeightPx(float /*screenHeightPx*/) const { return 0; }

protected:
    // Deliver a notice from whatever thread the network uses (no-ops once destroyed).
    void notifyLoaded();
    void notifyFailedToLoad(const std::string& message);
    void notifyOpened();
    void notifyClicked();
    void notifyRewarded();
    void notifyClosed();
    void dropNotices();

private:
    AdNotices copyNotices() const;
    AdKind kind_;
    std::string unitId_;
    mutable std::mutex noticesMutex_;
    AdNotices notices_;
};

/// One advert network, as the manager sees it.
class AdNetwork {
public:
    virtual ~AdNetwork() = default;
    /// A short name for log lines ("house", "none", "scripted").
    virtual std::string name() const = 0;
    /// Starts the network; `onComplete` may be called on any thread, or not at all.
    virtual void initialize(std::function<void()> onComplete) = 0;
    /// The child-directed treatment setting (-1 unspecified).
    virtual void setChildDirectedTreatment(int /*tag*/) {}
    /// A new advert; banners use `size` and `position`.
    virtual std::shared_ptr<Ad> makeAd(AdKind kind, const std::string& unitId, AdSize size = {},
                                       AdPosition position = AdPosition::Bottom) = 0;
    /// Screen pixels to density-independent pixels.
    virtual int pixelsToDp(int pixels) const { return pixels; }
};

}  // namespace kh
