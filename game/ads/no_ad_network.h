#pragma once
// The network of a run without adverts: every advert fails to load, so nothing ever shows and
// the game behind it stays fully playable.
#include "game/ads/ad_network.h"

namespace kh {

class NoAdNetwork : public AdNetwork {
public:
    std::string name() const override { return "none"; }
    void initialize(std::function<void()> onComplete) override;
    std::shared_ptr<Ad> makeAd(AdKind kind, const std::string& unitId, AdSize size, AdPosition position) override;
};

}  // namespace kh
