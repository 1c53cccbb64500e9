#pragma once
// The continue button: opens the level the player last reached; after the last door, the first
// level still waiting to be opened.
#include "engine/core/core.h"

namespace kh {

class ButtonContinue : public Component {
public:
    /// The level id that a tap opens now.
    int levelToContinue() const;
    /// Opens that level (the last level is not written here).
    void OnClick();

    static void describe(TypeBuilder<ButtonContinue>& t);

protected:
    void onStart() override;
};

}  // namespace kh
