#pragma once
// One of the two sluice levers. Pulled, it springs back 1.2 s later unless the other lever is
// pulled meanwhile; with both down they stay down and the door opens.
#include "engine/core/core.h"

namespace kh {

class Level045Controller;

class Level045Lever : public Component {
public:
    bool isEnabled = false;  // the lever is pulled (read by the other lever)

    /// A touch: pulls the lever, or pushes a pulled one back at once.
    void OnTouchDown(Vec2 screenPos);
    /// The lever springs back up.
    void offLever();
    /// The lever can be touched again.
    void enableBoxCollider();
    /// Both levers down: plays the sound of the controller's object and opens the door.
    void openDoor();

    static void describe(TypeBuilder<Level045Lever>& t);

protected:
    void onStart() override;

private:
    void setTrigger(const char* name);
    void setBoxEnabled(bool on);
    static bool isPulled(SceneObject* lever);

    Level045Controller* controller = nullptr;
};

}  // namespace kh
