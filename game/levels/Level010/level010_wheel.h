#pragma once
// The winch. Once its crank, its second wheel and its rope are on, every drag message turns it
// five degrees clockwise and lifts the skull one step.
#include "engine/core/core.h"

namespace kh {

class Level010Controller;

class Level010Wheel : public Component {
public:
    void OnTouchDrag(Vec2 screenPos);

    static void describe(TypeBuilder<Level010Wheel>& t);

protected:
    void onStart() override;

private:
    float rotZ = 3;
    CompRef<Level010Controller> controller;
};

}  // namespace kh
