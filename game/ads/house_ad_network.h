#pragma once
// The game's own advert network: its adverts are panels promoting the game. It answers on a
// worker thread of its own, as a real network does.
#include <memory>

#include "game/ads/ad_network.h"
#include "game/ads/notice_worker.h"

namespace kh {

class HouseAdNetwork : public AdNetwork {
public:
    /// `loadSeconds`: how long an advert takes to load (real time).
    explicit HouseAdNetwork(float loadSeconds = 0.5f);
    ~HouseAdNetwork() override;

    std::string name() const override { return "house"; }
    void initialize(std::function<void()> onComplete) override;
    std::shared_ptr<Ad> makeAd(AdKind kind, const std::string& unitId, AdSize size, AdPosition position) override;

private:
    float loadSeconds_;
    std::shared_ptr<NoticeWorker> worker_ = std::make_shared<NoticeWorker>();
};

}  // namespace kh
