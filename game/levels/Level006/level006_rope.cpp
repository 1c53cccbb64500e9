/*
 * Ends the ride when the rider enters the rope's trigger. The controller's timers and the ride
 * tween are stopped first, then the rider is swapped for the fallen one, with the gun, the key and
 * the dust.
 */
#include "game/levels/Level006/level006_rope.h"

#include "engine/audio/audio_source.h"
#include "engine/tween/tweens.h"
#include "game/levels/Level006/level006_controller.h"

namespace kh {

void Level006Rope::onStart() { controller = game().findComponent<Level006Controller>(); }

void Level006Rope::OnTriggerEnter(SceneObject* other) {
    if (!other || other->name() != "india") return;
    if (Level006Controller* c = controller.get()) {
        // The ride is over: no more shots, no next crossing.
        c->cancelInvoke();
        // Cancelling the timers does not stop a tween in progress, so the move needs its own stop.
        c->stopIndia();
        playSoundOf(c->horseAudio.get());
    }
    // The swap from here on does not depend on the controller having been found.
    if (india) india->setActive(false);
    if (smoke) smoke->setActive(true);
    // The dust stands for 3 s and then fades over 2 s, so it is gone 5 s after the fall.
    invoke(&Level006Rope::hideSmoke, 3);
    if (key) key->setActive(true);
    if (gun1) gun1->setActive(true);
    if (india_dead) india_dead->setActive(true);
}

void Level006Rope::hideSmoke() {
    if (SceneObject* o = smoke.get()) tweenColor(*o, {1, 1, 1, 0}, 2);
    if (SceneObject* o = smokeBottom.get()) tweenColor(*o, {1, 1, 1, 0}, 2);
}

void Level006Rope::describe(TypeBuilder<Level006Rope>& t) {
    t.field("india", &Level006Rope::india).required()
        .field("smoke", &Level006Rope::smoke)
        .field("smokeBottom", &Level006Rope::smokeBottom)
        .field("key", &Level006Rope::key).required()
        .field("gun1", &Level006Rope::gun1).required()
        .field("india_dead", &Level006Rope::india_dead);
    t.method("hideSmoke", &Level006Rope::hideSmoke);
    t.message("OnTriggerEnter", &Level006Rope::OnTriggerEnter);
}

KH_COMPONENT(Level006Rope)

}  // namespace kh
