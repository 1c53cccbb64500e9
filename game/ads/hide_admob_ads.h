#pragma once
// Placed in a scene without a banner: hides it when the scene starts and again every `maxTime`
// seconds, so a banner that loads later is gone within that time.
#include "engine/core/core.h"

namespace kh {

class HideAdmobAds : public Component {
public:
    float maxTime = 2;      // seconds between hides
    float currentTime = 0;  // seconds since the last hide

    static void describe(TypeBuilder<HideAdmobAds>& t) {
        t.field("maxTime", &HideAdmobAds::maxTime).field("currentTime", &HideAdmobAds::currentTime);
    }

protected:
    void onStart() override;
    void onUpdate() override;
};

}  // namespace kh
