#pragma once
// The nail puller lying on the floating plank. Picked off the plank it can be dragged (a
// DragListener on the same object moves it); let go on the drain hatch "Luke" it prises the hatch
// open. Let go anywhere, it goes back onto the plank.
#include "engine/core/core.h"

namespace kh {

class Level081NailPuller : public Component {
public:
    ObjectRef luke;        // the drain hatch, with its sound
    ObjectRef waterAudio;  // the water running out
    ObjectRef wood;        // the plank it rides on

    void OnTouchDown(Vec2 screenPos);
    void OnTouchUp(Vec2 screenPos);
    void OnTriggerEnter(SceneObject* other);
    void OnTriggerExit(SceneObject* other);

    /// The plank sinks; the water starts to run out a second later.
    void hideWood();
    void hideWater();
    /// The water is gone: its sound stops and the door opens.
    void disableWaterAudio();

    static void describe(TypeBuilder<Level081NailPuller>& t);

protected:
    void onStart() override;

private:
    bool isCollised = false;
    Vec3 startRot;
};

}  // namespace kh
