#pragma once
// One wire piece in the fuse box. It starts at a random right angle; each turn takes it a
// quarter clockwise in 5-degree physics steps, and it takes no taps while it turns. It stands
// right when it is back at the angle the scene gives it.
#include "engine/core/core.h"

namespace kh {

class Level066Controller;

class Level066Provod : public Component {
public:
    bool isTrueAngle = false;  // the piece stands at its scene angle

    /// Starts a quarter turn; the piece's collider is off until it ends.
    void rotate();
    /// The turn has ended: the piece is judged, takes taps again and the fuse box is checked.
    void enableObject();

    static void describe(TypeBuilder<Level066Provod>& t);

protected:
    void onStart() override;
    void onPhysicsStep() override;

private:
    void setBoxEnabled(bool on);
    /// The piece's angle now, from 0 up to 360.
    float currentAngle() const;

    bool isRotate = false;
    Vec3 startRot;
    float angle = -5;
    CompRef<Level066Controller> controller;
};

}  // namespace kh
