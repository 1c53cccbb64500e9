#pragma once
// A picture that tells the player to tilt the phone; level scenes show and hide it by name.
#include "engine/core/core.h"

namespace kh {

class HelpPhoneTilt : public Component {
public:
    /// Activates this object.
    void show() { object().setActive(true); }
    /// Deactivates this object.
    void hide() { object().setActive(false); }

    static void describe(TypeBuilder<HelpPhoneTilt>& t);
};

}  // namespace kh
