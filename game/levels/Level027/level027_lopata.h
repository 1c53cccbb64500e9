#pragma once
// The shovel through the door's ring. Its trigger area covers the whole shovel: once the ring
// is out of it the shovel is free, and let go it falls over and the door opens. Let go while it
// is still in the ring, it springs back.
#include "engine/core/core.h"

namespace kh {

class Level027Lopata : public Component {
public:
    ObjectRef toolbox;    // the sound of the door giving way
    ObjectRef ring;       // the door's ring, with a box collider
    ObjectRef ring_part;  // the front of the ring, drawn over the shovel's handle

    void OnTriggerEnter(SceneObject* other);
    void OnTriggerExit(SceneObject* other);
    void OnTouchUp(Vec2 screenPos);
    /// The ring is gone from the door, which opens one second later.
    void openDoor();

    static void describe(TypeBuilder<Level027Lopata>& t);

protected:
    void onStart() override;

private:
    Vec3 startPos;
    bool isLopataFree = false;
};

}  // namespace kh
