/*
 * Plays the meat scene as a chain of timed steps, each one starting the next through invoke.
 * basketToBottom begins it and does nothing until hideRope has put the rope away. From there the
 * dog moves after 1 s, has the meat at 1.6 s and runs off at 2 s, and the cart and key move at 3.5
 * s. The steps hand nothing to each other but the scene objects themselves, so a changed delay
 * shifts every later step. onSwordClick and openDoor stand outside the chain.
 */
#include "game/levels/Level020/level020_controller.h"

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/tween/tweens.h"
#include "game/interaction/shake_listener.h"
#include "game/levels/level_kit.h"

namespace kh {

namespace {
// A missing AudioSource is only logged, so the step that called goes on and the chain isn't
// broken.
void stopSoundOf(SceneObject& object) {
    if (auto* sound = object.get<AudioSource>())
        sound->stop();
    else
        logError("Level020Controller: no AudioSource on " + object.path());
}
}  // namespace

void Level020Controller::basketToBottom() {
    // While the rope holds the basket a shake does nothing, and the listener stays armed.
    if (rope->activeSelf()) return;
    // Set only past the rope check, so a shake that comes too early doesn't use the listener up.
    if (auto* shake = object().get<ShakeListener>())
        shake->clearAfterExecuting = true;
    else
        logError("Level020Controller: no ShakeListener on " + object().path());
    basketTop->setActive(false);
    basketBottom->setActive(true);
    meat->setActive(true);
    stopSoundOf(*woman.get());
    invoke(&Level020Controller::dogToMeat, 1);
}

void Level020Controller::dogToMeat() {
    SceneObject& d = *dog.get();
    stopSoundOf(d);
    if (auto* animator = d.get<Animator>())
        animator->setEnabled(false);
    else
        logError("Level020Controller: the dog has no Animator");
    Vec3 p = d.position();
    // Only x changes. The run takes 0.5 s and rotateDog follows at 0.6 s, so the dog has arrived
    // before the meat changes place.
    tweenPosition(d, {2.5f, p.y, p.z}, 0.5f);
    invoke(&Level020Controller::rotateDog, 0.6f);
}

void Level020Controller::rotateDog() {
    // The meat in the mouth and the meat on the road are two objects: showing one and hiding the
    // other in the same call looks like a single piece being taken.
    if (SceneObject* inMouth = level::childOf(dog.get(), "meat"))
        inMouth->setActive(true);
    else
        logError("Level020Controller: the dog has no child \"meat\"");
    meat->setActive(false);
    invoke(&Level020Controller::hideDog, 0.4f);
}

void Level020Controller::hideDog() {
    SceneObject& d = *dog.get();
    Vec3 p = d.position();
    tweenPosition(d, {-4.5f, p.y, p.z}, 1);
    // The run lasts 1 s, so the cart starts half a second after the dog has reached the left side.
    invoke(&Level020Controller::hideTelega, 1.5f);
}

void Level020Controller::hideTelega() {
    Vec3 d = dog->position();
    // The target uses the dog's y and z, not the cart's own, so the cart ends where the dog did.
    tweenPosition(*telega.get(), {-4.5f, d.y, d.z}, 1);
    SceneObject& k = *key.get();
    k.setActive(true);
    Vec3 p = k.position();
    // x is relative and y absolute: a key at (1, 0.5, 0) lands at (1.2, -1.4, 0), turning upright
    // in the same second.
    tweenPosition(k, {p.x + 0.2f, -1.4f, p.z}, 1);
    tweenRotation(k, {0, 0, 0}, 1);
}

void Level020Controller::hideRope() { rope->setActive(false); }

// A duration of 0 leaves no visible turn.
void Level020Controller::onSwordClick() { tweenRotation(*sword.get(), {0, 0, -92}, 0); }

void Level020Controller::openDoor() { level::openDoor(*this, doorlock.get(), &object()); }

void Level020Controller::describe(TypeBuilder<Level020Controller>& t) {
    t.field("sword", &Level020Controller::sword).required()
        .field("rope", &Level020Controller::rope).required()
        .field("basketTop", &Level020Controller::basketTop).required()
        .field("basketBottom", &Level020Controller::basketBottom).required()
        .field("meat", &Level020Controller::meat).required()
        .field("dog", &Level020Controller::dog).required()
        .field("woman", &Level020Controller::woman).required()
        .field("telega", &Level020Controller::telega).required()
        .field("key", &Level020Controller::key).required()
        .field("doorlock", &Level020Controller::doorlock).required();
    t.method("basketToBottom", &Level020Controller::basketToBottom)
        .method("dogToMeat", &Level020Controller::dogToMeat)
        .method("rotateDog", &Level020Controller::rotateDog)
        .method("hideDog", &Level020Controller::hideDog)
        .method("hideTelega", &Level020Controller::hideTelega)
        .method("hideRope", &Level020Controller::hideRope)
        .method("onSwordClick", &Level020Controller::onSwordClick)
        .method("openDoor", &Level020Controller::openDoor);
}

KH_COMPONENT(Level020Controller)

}  // namespace kh
