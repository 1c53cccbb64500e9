#pragma once
// One of the stones of the crypt, dragged by a DragListener on the same object while an
// attempt runs. Let go outside the vase it rolls back home; dropped into the vase ("vaza") it
// settles on the heap inside and can't be dragged again in this attempt.
#include "engine/core/core.h"

namespace kh {

class Level054Stone : public Component {
public:
    /// The height the stones settle at in the vase; the controller counts the stones there.
    static constexpr float kInVaseY = 0.62f;

    void OnTouchDown(Vec2 screenPos);
    void OnTouchUp(Vec2 screenPos);
    void OnTriggerEnter(SceneObject* other);
    /// Rolls home and can't be dragged until the next attempt.
    void toStartPos();

    static void describe(TypeBuilder<Level054Stone>& t);

protected:
    void onStart() override;

private:
    void setDraggable(bool on);

    Vec3 startPos;
    bool isCollision = false;
};

}  // namespace kh
