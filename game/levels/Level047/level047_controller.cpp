/*
 * Ends the level once the plank is up: open() turns off the box colliders of both knots, then a
 * delayed call reaches openDoor, which hands over to the shared door helper. Both knots are looked
 * up before either is touched, so with one missing nothing changes.
 */
#include "game/levels/Level047/level047_controller.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/box_collider.h"
#include "game/levels/level_kit.h"

namespace kh {

namespace {
void disableBox(SceneObject* knot) {
    if (auto* box = knot->get<BoxCollider>()) box->setColliderEnabled(false);
    else logError("Level047Controller: no BoxCollider on " + knot->path());
}
}  // namespace

void Level047Controller::open() {
    SceneObject* left = uzelLeft.get();
    SceneObject* right = uzelRight.get();
    if (!left || !right) return;
    disableBox(left);
    disableBox(right);
    // The plank's last rise, started in Level047Uzel::OnTouchDrag, also takes 0.5 s, so the door
    // waits for it.
    invoke(&Level047Controller::openDoor, 0.5f);
}

void Level047Controller::openDoor() { level::openDoor(*this, nullptr, &object()); }

void Level047Controller::describe(TypeBuilder<Level047Controller>& t) {
    t.field("uzelLeft", &Level047Controller::uzelLeft).required()
        .field("uzelRight", &Level047Controller::uzelRight).required();
    t.method("open", &Level047Controller::open).method("openDoor", &Level047Controller::openDoor);
}

KH_COMPONENT(Level047Controller)

}  // namespace kh
