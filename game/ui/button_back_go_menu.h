#pragma once
// The device's Back key (Escape) in a level: back to the main menu.
#include "engine/core/core.h"

namespace kh {

class ButtonBackGoMenu : public Component {
public:
    static void describe(TypeBuilder<ButtonBackGoMenu>&) {}

protected:
    void onUpdate() override;
};

}  // namespace kh
