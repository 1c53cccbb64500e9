#pragma once
// A temple button with a sign on it: darkens while pressed, and on release adds its name to
// the code entered so far.
#include "engine/core/core.h"

namespace kh {

class Level046Controller;

class Level046Buttons : public Component {
public:
    void OnTouchDown(Vec2 screenPos);
    void OnTouchUp(Vec2 screenPos);

    static void describe(TypeBuilder<Level046Buttons>& t);

protected:
    void onStart() override;

private:
    CompRef<Level046Controller> controller;
};

}  // namespace kh
