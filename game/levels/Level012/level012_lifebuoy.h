#pragma once
// The lifebuoy sliding about the deck, dragged by a DragListener on the same object. Dropped
// on its hook ("lifebuoy2") it hangs there; let go anywhere else it goes back to its place.
#include "engine/core/core.h"

namespace kh {

class Level012Controller;

class Level012Lifebuoy : public Component {
public:
    bool isDragged = false;  // in the player's hand: the rocking ship does not slide it

    void OnTouchDown(Vec2 screenPos);
    void OnTouchUp(Vec2 screenPos);
    void OnTriggerEnter(SceneObject* other);

    static void describe(TypeBuilder<Level012Lifebuoy>& t);

protected:
    void onStart() override;

private:
    Level012Controller* controller = nullptr;
    Vec3 startPos;  // local position when the scene starts
};

}  // namespace kh
