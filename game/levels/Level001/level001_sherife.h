#pragma once
// The sheriff guarding the office door. A bullet hole landing on him (a "hole(Clone)" entering
// his trigger area) knocks him down, and half a second later the controller opens the door.
#include "engine/core/core.h"
#include "engine/render/picture_field.h"

namespace kh {

class Level001Controller;

class Level001Sherife : public Component {
public:
    Picture sprSherife;  // the fallen sheriff

    /// A collider entered the trigger area: only a bullet hole counts.
    void OnTriggerEnter(SceneObject* other);
    /// Passes the win on to the scene's Level001Controller.
    void openDoor();

    static void describe(TypeBuilder<Level001Sherife>& t);

protected:
    void onStart() override;

private:
    CompRef<Level001Controller> controller;
};

}  // namespace kh
