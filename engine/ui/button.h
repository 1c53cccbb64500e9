#pragma once
// A tappable button. A click (press and release over the button) plays `clickSound`, runs
// `onClick`, then sends "OnClick" to the button's object. While pressed the object is shrunk to
// `pressedScale` of its scale, so the player feels the press.
#include <string>

#include "engine/ui/widget.h"

namespace kh {

class Button : public Widget {
public:
    EventList onClick;
    float pressedScale = 0.95f;   // 1: no press feedback
    std::string clickSound;       // sound name; empty: silent

    void click() override;

    static void describe(TypeBuilder<Button>& t);

protected:
    void onPressBegan() override;
    void onPressEnded() override;

private:
    Vec3 restScale_;     // the scale before the press
    Vec3 pressedTo_;     // the scale the press set (left alone if something else changed it)
};

}  // namespace kh
