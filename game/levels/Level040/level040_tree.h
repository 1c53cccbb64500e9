#pragma once
// The log hung on the chain: a sideways swing on it rams it into the boarded door, which jolts
// a moment later. The third blow breaks the boards in a cloud of dust and the way is open.
#include "engine/core/core.h"

namespace kh {

class Level040Tree : public Component {
public:
    ObjectRef chain;  // the chain the log hangs on, with the swing animation ("rotateTree")
    ObjectRef door;   // the boarded door in front of the exit
    ObjectRef smoke;  // the dust cloud of the breaking boards
    bool isEnabled = false;  // set when the log hangs on the chain

    void OnTouchDown(Vec2 screenPos);
    void OnTouchDrag(Vec2 screenPos);
    void OnTouchUp(Vec2 screenPos);
    /// The blow lands: the log's thud, while the boarded door still stands.
    void playDoorAudio();
    /// The boarded door jolts...
    void rotateDoor();
    /// ...and settles; after the third blow it breaks and the exit opens 2 s later.
    void doorToStartPos();

    static void describe(TypeBuilder<Level040Tree>& t);

private:
    /// The boarded door's own picture is still shown.
    bool doorStands() const;
    void breakDoor(SceneObject& boards);

    float touchDownX = 0;
    bool isDragged = false;
    int count = 0;
};

}  // namespace kh
