#pragma once
// The two-state sound switch on a toggle: checked when "Sound" is 0.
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
