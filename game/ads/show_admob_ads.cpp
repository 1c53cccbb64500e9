/*
 * Passes its start on to the shared ads manager, keeping no state.
 */
#include "game/ads/show_admob_ads.h"

#include "game/ads/ads_manager.h"

namespace kh {

void ShowAdmobAds::onStart() { AdsManager::Instance()->ShowAdmobAds(); }

KH_COMPONENT(ShowAdmobAds)

}  // namespace kh
