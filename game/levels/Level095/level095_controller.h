#pragma once
// The lighthouse keeper's door: a code lock beside it, and the keeper's plaque hung on the
// door, whose pictures give the code. A tap brings the plaque up close and another lets it
// hang again; when the lock has the code, the plaque is let hang and stays on the door, so
// that it swings open with it.
#include "engine/core/core.h"

namespace kh {

class Level095Controller : public Component {
public:
    ObjectRef desk;  // the plaque on the door
    ObjectRef door;  // the part of the door that swings open

    /// The plaque up close, or back in its place; nothing once the door is opening.
    void scaleDesk();
    /// Told by the code lock when the code is right: the plaque goes back and onto the door.
    void onOpenDoor();
    /// Fixes the plaque to the door, which carries it as it swings.
    void deskToDoor();

    static void describe(TypeBuilder<Level095Controller>& t);

protected:
    void onStart() override;

private:
    void deskBack(float seconds);

    bool isScaled = false;
    bool isDoorOpen = false;
    Vec3 deskStartScale;
    Vec3 deskStartPos;
};

}  // namespace kh
