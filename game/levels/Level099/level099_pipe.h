#pragma once
// The Indian's pipe of peace, held out to be taken. A DragListener on the same object moves it;
// let go anywhere but at the cowboy's mouth, it goes back into the Indian's hand.
#include "engine/core/core.h"

namespace kh {

class Level099Pipe : public Component {
public:
    /// Picked up: its sound.
    void OnTouchDown(Vec2 screenPos);
    /// Let go: back into the Indian's hand (unless it has reached the cowboy already).
    void OnTouchUp(Vec2 screenPos);
    /// At the cowboy's mouth ("cowboy_head"): he smokes it, and this pipe is gone from the hand.
    void OnTriggerEnter(SceneObject* other);

    static void describe(TypeBuilder<Level099Pipe>& t);

protected:
    void onStart() override;

private:
    Vec3 startPos;
};

}  // namespace kh
