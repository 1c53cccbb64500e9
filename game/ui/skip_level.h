#pragma once
// The toolbox's skip button: an interstitial advert, then the next level of the play order
// (the main menu after the last one). The skipped level stays as it was.
#include "engine/core/core.h"

namespace kh {

class Exit;

class SkipLevel : public Component {
public:
    Exit* entry = nullptr;  // the level's door, found when the scene starts

    /// A tap: interstitial at once, the clock runs, the panel closes, `showSkipLevel` after 0.5 s.
    void OnClick();
    /// Makes the next level available (unless opened already) and loads it.
    void showSkipLevel();

    static void describe(TypeBuilder<SkipLevel>& t);

protected:
    void onStart() override;
};

}  // namespace kh
