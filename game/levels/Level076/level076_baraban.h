#pragma once
// The painted drum below the door: it turns with the finger about its centre, by the angle the
// finger sweeps around it, rattling while it turns.
#include "engine/core/core.h"

namespace kh {

class Level076Baraban : public Component {
public:
    /// A touch on the drum: where the finger is, seen from the centre, and the drum's turn now.
    void OnTouchDown(Vec2 screenPos);
    /// The finger moved: the drum takes the turn it has swept since the touch went down.
    void OnTouchDrag(Vec2 screenPos);

    static void describe(TypeBuilder<Level076Baraban>& t);

protected:
    void onStart() override;

private:
    Vec2 itemPos;   // the drum's centre on the screen (pixels)
    Vec2 dragStart; // from the centre to the touch-down point
    Vec2 drag;      // from the centre to the finger now
    Vec3 startRotation;
};

}  // namespace kh
