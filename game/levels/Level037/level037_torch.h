#pragma once
// The torch, dragged by a DragListener on the same object, with a trigger area. It lies loose
// until it touches its holder on the wall ("torch_collider"); from then on it sits there and
// goes back there after every drag. Burning, held to the stove's mouth ("Dunvo") with firewood
// in it, it lights the stove.
#include "engine/core/core.h"

namespace kh {

class Level037Torch : public Component {
public:
    bool isCollised = false;  // the torch sits in its holder
    bool isFire = false;      // the torch burns

    void OnTouchDown(Vec2 screenPos);
    void OnTouchUp(Vec2 screenPos);
    void OnTriggerEnter(SceneObject* other);
    /// The torch is drawn at its usual depth again after its way back.
    void setSortingOrder();
    /// Forgets that the torch sits in its holder.
    void isCollisedFlag() { isCollised = false; }

    static void describe(TypeBuilder<Level037Torch>& t);

protected:
    void onStart() override;

private:
    /// The drawing order of the torch's pictures (its flame included).
    void setDrawingOrder(int order);

    Vec3 startPos;  // world: where it lay, then the holder
};

}  // namespace kh
