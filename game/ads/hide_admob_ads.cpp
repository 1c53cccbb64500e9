/*
 * Hides both banners through AdsManager at start, then again whenever the summed game time exceeds
 * maxTime.
 */
#include "game/ads/hide_admob_ads.h"

#include "game/ads/ads_manager.h"

namespace kh {

void HideAdmobAds::onStart() { AdsManager::Instance()->HideAdmobAds(); }

void HideAdmobAds::onUpdate() {
    currentTime += game().clock().deltaTime();
    if (currentTime > maxTime) {
        currentTime = 0;
        AdsManager::Instance()->HideAdmobAds();
    }
}

KH_COMPONENT(HideAdmobAds)

}  // namespace kh
