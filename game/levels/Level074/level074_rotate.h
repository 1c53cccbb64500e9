#pragma once
// The padlock's cylinder in the close-up. It turns with the finger about its centre, but only
// while both picks hold their pins; a quarter turn (88 to 92 degrees) opens the padlock. Let go
// short of that, it turns back and the picks drop.
#include "engine/core/core.h"

namespace kh {

class Level074Rotate : public Component {
public:
    ObjectRef otmichka1;     // the upper pick
    ObjectRef otmichka2;     // the lower pick
    ObjectRef toolboxAudio;  // the click of the padlock opening

    bool isOpened = false;  // turned a quarter: the padlock is open

    void OnTouchDown(Vec2 screenPos);
    void OnTouchDrag(Vec2 screenPos);
    void OnTouchUp(Vec2 screenPos);
    /// Has the level's controller put the close-up away.
    void hideminiGame();

    static void describe(TypeBuilder<Level074Rotate>& t);

protected:
    void onStart() override;

private:
    /// Both picks hold their pins.
    bool picksOpen() const;
    /// Calls `fn` with the pick component of each pick that is set.
    template <class F>
    void forEachPick(F fn) const;

    Vec2 itemPos;    // the cylinder's centre on the screen (pixels)
    Vec2 dragStart;  // from the centre to the touch-down point
    Vec2 drag;       // from the centre to the finger now
    Vec3 startRotation;
};

}  // namespace kh
