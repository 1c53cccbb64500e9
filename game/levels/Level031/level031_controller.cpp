/*
 * Fades the smoke out and back on a timer, and starts the door opening. The fade takes one second
 * and showSmoke follows 2.5 seconds after the tap, so the cloud is fully clear for about 1.5
 * seconds.
 */
#include "game/levels/Level031/level031_controller.h"

#include "engine/physics/box_collider.h"
#include "engine/tween/tweens.h"
#include "game/levels/level_kit.h"

namespace kh {

namespace {
void setSmokeTouchable(SceneObject& cloud, bool on) {
    if (auto* box = cloud.get<BoxCollider>())
        box->setColliderEnabled(on);
    else
        logError("Level031Controller: no BoxCollider on " + cloud.path());
}
}  // namespace

void Level031Controller::hideSmoke() {
    SceneObject* cloud = smoke.get();
    if (!cloud) return;
    // Off before the fade begins, so that a further tap cannot hit the cloud and schedule a second
    // showSmoke.
    setSmokeTouchable(*cloud, false);
    tweenColor(*cloud, {1, 1, 1, 0}, 1);
    invoke(&Level031Controller::showSmoke, 2.5f);
}

void Level031Controller::showSmoke() {
    SceneObject* cloud = smoke.get();
    if (!cloud) return;
    // Touchable from the start of the fade-in, so the cloud can be sent away again before it is
    // fully opaque.
    setSmokeTouchable(*cloud, true);
    tweenColor(*cloud, {1, 1, 1, 1}, 1);
}

void Level031Controller::openDoor() {
    if (!doorlock) return;
    level::openDoor(*this, doorlock.get(), &object());
}

void Level031Controller::describe(TypeBuilder<Level031Controller>& t) {
    t.field("smoke", &Level031Controller::smoke).required().field("doorlock", &Level031Controller::doorlock).required();
    t.method("hideSmoke", &Level031Controller::hideSmoke)
        .method("showSmoke", &Level031Controller::showSmoke)
        .method("openDoor", &Level031Controller::openDoor);
}

KH_COMPONENT(Level031Controller)

}  // namespace kh
