#pragma once
// The two-state sound switch on a toggle: checked when "Sound" is 0. Switched on while the game
// is paused (the toolbox open), the sound waits for the game to run again.
#include "engine/core/core.h"

namespace kh {

class ButtonSound : public Component {
public:
    void OnClick();
    static void describe(TypeBuilder<ButtonSound>& t);

protected:
    void onStart() override;
};

}  // namespace kh
