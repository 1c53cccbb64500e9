#pragma once
// The music switch on a toggle: "Music" 0 or 1, the toggle checked while the music is off. A
// click stores what the toggle now shows and applies it.
#include "engine/core/core.h"

namespace kh {

class ButtonMusic : public Component {
public:
    void OnClick();
    static void describe(TypeBuilder<ButtonMusic>& t);

protected:
    void onCreate() override;
};

}  // namespace kh
