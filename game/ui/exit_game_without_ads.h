#pragma once
// A button that quits the game.
#include "engine/core/core.h"

namespace kh {

class ExitGameWithoutAds : public Component {
public:
    /// Quits the game.
    void OnClick();

    static void describe(TypeBuilder<ExitGameWithoutAds>& t);
};

}  // namespace kh
