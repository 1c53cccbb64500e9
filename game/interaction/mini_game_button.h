#pragma once
// A touchable object that opens a close-up: on touch-down the close-up shows and grows into place,
// the button switches itself off, and an optional object is told ("onScaleGame") or hidden.
#include "engine/core/core.h"

namespace kh {

class MiniGameButton : public Component {
public:
    ObjectRef miniGame;      // the close-up; none: nothing to open
    ObjectRef deleteObj;     // hidden when the close-up opens; may be none
    ObjectRef notifyObject;  // sent "onScaleGame", which it must answer; may be none
    Vec3 gamePosition;       // where the close-up stands (x, y; it keeps its z)
    Vec3 gameScale{1, 1, 1}; // the close-up's scale when open

    /// Opens the close-up (see the file comment). Once: the button's box collider goes off.
    void OnTouchDown(Vec2 screenPos);

    static void describe(TypeBuilder<MiniGameButton>& t);
};

}  // namespace kh
