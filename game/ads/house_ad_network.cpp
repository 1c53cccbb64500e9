#include "game/ads/house_ad_network.h"

#include "game/ads/house_ad.h"

namespace kh {

HouseAdNetwork::HouseAdNetwork(float loadSeconds) : loadSeconds_(loadSeconds) {}

// The worker goes first: no notice runs once the network is gone.
HouseAdNetwork::~HouseAdNetwork() { worker_.reset(); }

void HouseAdNetwork::initialize(std::function<void()> onComplete) {
    if (onComplete) worker_->post(0, std::move(onComplete));
}

std::shared_ptr<Ad> HouseAdNetwork::makeAd(AdKind kind, const std::string& unitId, AdSize, AdPosition) {
    return std::make_shared<HouseAd>(kind, unitId, worker_, loadSeconds_);
}

}  // namespace kh
