/*
 * Turns the arrow keys or the acceleration reading into a force each frame, masks it by axis and
 * adds it to the body on the same object.
 */
#include "game/interaction/accelerometer_listener.h"

#include "engine/input/input.h"
#include "engine/physics/rigidbody.h"
#include "game/shell/extra_manager.h"

namespace kh {

void AccelerometerListener::onCreate() { isDesktop = ExtraManager::isDesktop; }

void AccelerometerListener::onUpdate() {
    Input* input = game().subsystem<Input>();
    if (!input) return;
    if (isDesktop) {
        // Starting from zero makes a released key stop pushing. With Left and Right both held the
        // later test wins: x is +power, not 0.
        force = {0, 0};
        if (input->key(Key::Left)) force.x = -power;
        if (input->key(Key::Right)) force.x = power;
        if (input->key(Key::Up)) force.y = power;
        if (input->key(Key::Down)) force.y = -power;
    } else {
        Vec3 a = input->acceleration();
        force = {a.x * power, a.y * power};
    }
    if (!isX) force.x = 0;
    if (!isY) force.y = 0;
    // Without a body the force is still kept for currentForce().
    if (Rigidbody* body = object().get<Rigidbody>()) body->addForce(force);
}

void AccelerometerListener::describe(TypeBuilder<AccelerometerListener>& t) {
    t.field("isX", &AccelerometerListener::isX)
        .field("isY", &AccelerometerListener::isY)
        .field("power", &AccelerometerListener::power);
}

KH_COMPONENT(AccelerometerListener)

}  // namespace kh
