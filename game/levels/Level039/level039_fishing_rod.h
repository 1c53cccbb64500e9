#pragma once
// The finished fishing rod, dragged by a DragListener on the same object; its origin is the end
// of the line, so its height tells whether the hook is under water (below y 0). A second after
// a dip the worm can be bitten; let go, the rod goes back to where it leaned, and a fish hanging
// on it has brought the key up.
#include "engine/core/core.h"

namespace kh {

class Level039FishingRod : public Component {
public:
    ObjectRef key;    // the key in the fish's mouth
    ObjectRef worms;  // the worm on the hook, with a collider that is off while it is dry

    void OnTouchDown(Vec2 screenPos);
    void OnTouchDrag(Vec2 screenPos);
    void OnTouchUp(Vec2 screenPos);
    /// The worm in the water can be bitten.
    void enableWormCollider();

    static void describe(TypeBuilder<Level039FishingRod>& t);

protected:
    void onStart() override;

private:
    void setWormBitable(bool on);
    /// The fish that hangs on the rod, or nullptr.
    SceneObject* caughtFish() const { return object().child("fish"); }
    void stopFloat(SceneObject& fish);

    Vec3 startPos;
    bool isFishingRodInWater = false;
};

}  // namespace kh
