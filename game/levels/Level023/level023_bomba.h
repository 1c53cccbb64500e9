#pragma once
// The bomb: dragged about it slides back to where it lay when let go, until it touches the
// lock of the hatch; there it sticks and can no longer be dragged.
#include "engine/core/core.h"

namespace kh {

class Level023Bomba : public Component {
public:
    /// The finger goes down on the bomb: a slide back stops where it is.
    void OnTouchDown(Vec2 screenPos);
    /// Let go: back to its place over a second (its start, or the lock once it sticks there).
    void OnTouchUp(Vec2 screenPos);
    /// The lock ("zamok") touched: the bomb snaps onto it and stays.
    void OnTriggerEnter(SceneObject* other);

    static void describe(TypeBuilder<Level023Bomba>& t);

protected:
    void onStart() override;

private:
    Vec3 startPos;
};

}  // namespace kh
