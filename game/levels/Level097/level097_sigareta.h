#pragma once
// The cigarette on the pavement, once it has fallen (the controller adds this component then).
// A DragListener on the same object moves it; let go over the litter bin ("Unr") it is thrown
// away, anywhere else it goes back to where it was picked up.
#include "engine/core/core.h"

namespace kh {

class Level097Controller;

class Level097Sigareta : public Component {
public:
    bool isSigaretaInTrashcan = false;

    /// Picked up: where it lies is remembered (the first time), and a click.
    void OnTouchDown(Vec2 screenPos);
    /// Let go: into the bin, or back where it lay.
    void OnTouchUp(Vec2 screenPos);
    void OnTriggerEnter(SceneObject* other);
    void OnTriggerExit(SceneObject* other);

    static void describe(TypeBuilder<Level097Sigareta>& t);

protected:
    void onCreate() override;

private:
    Vec3 startPos;
    bool isCollisedWithTrashCan = false;
    Level097Controller* controller = nullptr;
};

}  // namespace kh
