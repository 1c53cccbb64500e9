#pragma once
// The lawn mower. With its engine running, a swipe to the right sends it off: right, back left
// across the lawn (mowing every tuft it meets), right again; then the engine dies away and the
// key that lay in the long grass can be picked up.
#include <vector>

#include "engine/core/core.h"

namespace kh {

class Level061Kosilka : public Component {
public:
    std::vector<ObjectRef> arrTrava;  // the grass tufts, whose colliders the mowing pass enables
    ObjectRef rope;                   // the starter cord; its sound is the engine's
    ObjectRef smoke;                  // active while the engine runs
    ObjectRef key;                    // an item (Entity) lying in the grass

    void OnTouchDown(Vec2 screenPos);
    void OnTouchDrag(Vec2 screenPos);
    void OnTouchUp(Vec2 screenPos);
    /// Back across the lawn to the left, mowing.
    void step2();
    /// And right again, off the lawn.
    void step3();
    /// The engine dies away; the key can be tapped up.
    void stopEngineAudio();
    void OnTriggerEnter(SceneObject* other);

    static void describe(TypeBuilder<Level061Kosilka>& t);

private:
    Vec2 touchDownPos;
    Vec2 touchDragPos;
};

}  // namespace kh
