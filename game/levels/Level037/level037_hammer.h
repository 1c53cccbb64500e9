#pragma once
// The hammer, dragged by a DragListener on the same object, with a trigger area round its head.
// Struck on the flint by the torch holder ("hammer_collider") it throws sparks; if, when they go
// out, it still touches the torch's head ("torch2") and the torch sits in its holder, the torch
// catches fire. Let go, it goes back to its place.
#include "engine/core/core.h"

namespace kh {

class Level037Torch;

class Level037Hammer : public Component {
public:
    ObjectRef sparks;  // the sparks of a strike
    ObjectRef fakel;   // the torch, with a Level037Torch and its flame child "Fire_01"

    void OnTouchDown(Vec2 screenPos);
    void OnTouchUp(Vec2 screenPos);
    void OnTriggerEnter(SceneObject* other);
    void OnTriggerExit(SceneObject* other);
    /// The sparks go out; the torch in its holder that the hammer touches catches fire.
    void hideSparks();

    static void describe(TypeBuilder<Level037Hammer>& t);

protected:
    void onStart() override;

private:
    Vec3 startPos;  // local
    bool isHammerCollisedWithFakel = false;
};

}  // namespace kh
