#include "game/ads/no_ad_network.h"

namespace kh {

namespace {

class NoAd : public Ad {
public:
    using Ad::Ad;
    // The failure is reported at once: the manager retries it after its back-off.
    void load(const AdRequest&) override { notifyFailedToLoad("no adverts in this run"); }
    bool isLoaded() const override { return false; }
    void show() override {}
    void hide() override {}
    void destroy() override { dropNotices(); }
};

}  // namespace

void NoAdNetwork::initialize(std::function<void()> onComplete) {
    if (onComplete) onComplete();
}

std::shared_ptr<Ad> NoAdNetwork::makeAd(AdKind kind, const std::string& unitId, AdSize, AdPosition) {
    return std::make_shared<NoAd>(kind, unitId);
}

}  // namespace kh
