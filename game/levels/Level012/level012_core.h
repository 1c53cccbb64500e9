#pragma once
// A cannonball rolling about the deck (its name contains "cor"; a circle collider, a dynamic
// body and a sound of its own). Picked up it stops being a body and follows the finger (a
// DragListener on the same object); let go away from the rack, it flies back to where it was
// picked up and falls and rolls again.
#include "engine/core/core.h"

namespace kh {

class Level012Controller;

class Level012Core : public Component {
public:
    bool isCollision = false;  // dropped into its place in the rack
    Level012Controller* controller = nullptr;  // found when the scene starts

    void OnTouchDown(Vec2 screenPos);
    void OnTouchUp(Vec2 screenPos);
    /// A new dynamic body: the ball falls and rolls again.
    void enableRigibody();

    static void describe(TypeBuilder<Level012Core>& t);

protected:
    void onStart() override;

private:
    void setTrigger(bool on);

    Vec3 startPos;  // local position at touch-down
};

}  // namespace kh
