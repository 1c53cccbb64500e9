#pragma once
// The pile of fallen leaves. Once it is big enough to drag it goes back where it lay when let
// go anywhere but the fire pit ("leavesCollider"); on the pit it stays for good.
#include "engine/core/core.h"

namespace kh {

class Level041Leaves : public Component {
public:
    bool isCollisionWithStone = false;  // the pile lies on the fire pit (read by the flint)

    void OnTouchDown(Vec2 screenPos);
    void OnTouchUp(Vec2 screenPos);
    /// The fire pit under the pile: it settles there and can't be dragged any more.
    void OnTriggerEnter(SceneObject* other);

    static void describe(TypeBuilder<Level041Leaves>& t);

protected:
    void onStart() override;

private:
    Vec3 startPos;
};

}  // namespace kh
