#pragma once
// Placed in a scene that wants the banner: shows it when the scene starts.
#include "engine/core/core.h"

namespace kh {

class ShowAdmobAds : public Component {
public:
    static void describe(TypeBuilder<ShowAdmobAds>&) {}

protected:
    void onStart() override;
};

}  // namespace kh
