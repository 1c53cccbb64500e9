#pragma once
// One of the two picks in the padlock's close-up. Dragged (by its DragListener) far enough -
// the upper pick up, the lower one down - and let go, it holds the pins for three seconds, then
// springs back; not far enough, it springs back at once.
#include "engine/core/core.h"

namespace kh {

class Level074Otmichka : public Component {
public:
    /// How far a pick must be pushed from where it rests to hold its pins.
    static constexpr float kOpenDistance = 0.18f;
    static constexpr float kHoldSeconds = 3.0f;

    bool isOpen = false;  // the pick holds its pins in the open place

    /// Let go: held open for a while when pushed far enough, else back at once.
    void OnTouchUp(Vec2 screenPos);
    /// Slides back to where it rests and can be taken again.
    void toStartPos();

    static void describe(TypeBuilder<Level074Otmichka>& t);

protected:
    void onStart() override;

private:
    void setColliderOn(bool on);

    Vec3 startPos;  // its local position when the scene starts
};

}  // namespace kh
