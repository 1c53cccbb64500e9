#pragma once
// The shutter over the niche in the wall. The player drags it up (a DragListener on the same
// object moves it); let go, it waits a moment and slides back down to where it started. While
// it covers the key lying in the niche, a tap on the key does not pick it up.
#include "engine/core/core.h"

namespace kh {

class Level035Nisha : public Component {
public:
    ObjectRef skripAudio;    // the creak of the shutter while it is dragged
    ObjectRef doorlock;      // the lock picture on the door
    ObjectRef toolboxAudio;  // played when the door is opened

    /// A new touch on the shutter: a pending return is called off and a running one stops here.
    void OnTouchDown(Vec2 screenPos);
    /// The shutter is being dragged: it creaks (one creak at a time).
    void OnTouchDrag(Vec2 screenPos);
    /// Let go: a tap without a drag knocks; either way the shutter goes back down shortly.
    void OnTouchUp(Vec2 screenPos);
    /// Slides the shutter back down to its starting height over one second.
    void nishaToStartPos();
    /// The key covered by the shutter can't be tapped up.
    void OnTriggerEnter(SceneObject* other);
    /// The key uncovered can be tapped up again.
    void OnTriggerExit(SceneObject* other);
    /// The key on the lock: the lock goes, and the door opens a second later.
    void openDoor();

    static void describe(TypeBuilder<Level035Nisha>& t);

protected:
    void onStart() override;

private:
    void setKeyPickUp(SceneObject* other, bool on);

    float nishaStartPosY = 0;
    bool isDragged = false;
};

}  // namespace kh
