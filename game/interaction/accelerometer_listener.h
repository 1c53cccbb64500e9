#pragma once
// Pushes its object's physics body with the phone's tilt (the arrow keys on the desktop), every
// frame.
#include "engine/core/core.h"

namespace kh {

class AccelerometerListener : public Component {
public:
    bool isX = true;  // push along x
    bool isY = true;
    float power = 1.0f;

    /// The force of the last frame.
    Vec2 currentForce() const { return force; }

    static void describe(TypeBuilder<AccelerometerListener>& t);

protected:
    void onCreate() override;
    void onUpdate() override;

private:
    Vec2 force;
    bool isDesktop = false;
};

}  // namespace kh
