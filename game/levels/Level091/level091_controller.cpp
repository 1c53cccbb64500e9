/*
 * Runs two chains of delayed calls, each started by a tap. openGidrant leads through the water and
 * the snow to enableSantaCollider, 4.5 s after the tap; only then does the sleigh's collider go
 * on. hideSanta leads through the return flight to the falling key, which can be picked up 5.2 s
 * after the sleigh was tapped. The lock appears in that last step, ready for openDoor.
 */
#include "game/levels/Level091/level091_controller.h"

#include "engine/anim/animation.h"
#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/box_collider.h"
#include "engine/render/sprite.h"
#include "engine/tween/tweens.h"
#include "game/inventory/entity.h"
#include "game/levels/level_kit.h"

namespace kh {

// Works on the hydrant passed in, not on a field. Without one it logs and stops, so the water and
// snow never start; a missing Sprite is passed over and the chain goes on.
void Level091Controller::openGidrant(SceneObject* gidrant) {
    if (!gidrant) {
        logError("Level091Controller: openGidrant without a hydrant");
        return;
    }
    if (auto* sprite = gidrant->get<Sprite>()) sprite->show();
    invoke(&Level091Controller::showWater, 0.5f);
}

void Level091Controller::showWater() {
    water.get()->setActive(true);
    invoke(&Level091Controller::showSnow, 1);
}

void Level091Controller::showSnow() {
    // The fade to opaque white and the delay below are both 3 s, so the sleigh gets its collider
    // just as the snow is fully there. Change them together.
    tweenColor(*snow.get(), Color{1, 1, 1, 1}, 3);
    invoke(&Level091Controller::enableSantaCollider, 3);
}

void Level091Controller::enableSantaCollider() {
    if (auto* box = santa.get()->get<BoxCollider>())
        box->setColliderEnabled(true);
    else
        logError("Level091Controller: santa has no BoxCollider");
}

void Level091Controller::hideSanta() {
    SceneObject& sleigh = *santa.get();
    // The sleigh's bobbing would fight the flight: it stops for good.
    if (auto* animation = sleigh.get<Animation>()) animation->setEnabled(false);
    if (auto* animator = sleigh.get<Animator>()) animator->setEnabled(false);
    Vec3 p = sleigh.position();
    tweenPosition(sleigh, {-5, p.y, p.z}, 2);
    // The flight left takes 2 s, so the sleigh waits 1.2 s at x -5 before it comes back.
    invoke(&Level091Controller::santaToTop, 3.2f);
    playSoundOf(&sleigh);
}

void Level091Controller::santaToTop() {
    SceneObject& sleigh = *santa.get();
    Vec3 p = sleigh.position();
    // Placed afresh at the left, now at height 1.7 and full scale, so the way back doesn't depend
    // on where the first flight ended. The zero-length rotation tween tilts it at once.
    sleigh.setPosition({-5, 1.7f, p.z});
    sleigh.setLocalScale({1, 1, 1});
    tweenRotation(sleigh, {0, 0, 20}, 0);
    tweenPosition(sleigh, {5, 5, p.z}, 2);
    invoke(&Level091Controller::disableSantaAudio, 2);
    // The key is let go one second into the two-second crossing, while the sleigh is still in
    // flight.
    invoke(&Level091Controller::keyToBottom, 1);
}

// Begins when the crossing ends and takes another 2 s, so the sound dies away after the sleigh has
// arrived.
void Level091Controller::disableSantaAudio() { tweenVolume(*santa.get(), 0, 2); }

void Level091Controller::keyToBottom() {
    SceneObject& k = *key.get();
    // Moved from the sleigh to the room before its tween starts; as a child of the sleigh it would
    // be carried along with the flight.
    k.setParent(&object());
    tweenPosition(k, {0, -1.3f, -1}, 1);
    tweenRotation(k, {0, 0, 359}, 1);
    invoke(&Level091Controller::enableKeyCollider, 1);
}

// Runs as the key's one-second fall ends. Despite the name it changes no collider: picking up is
// allowed through the Entity, and the lock is shown even if that Entity is missing.
void Level091Controller::enableKeyCollider() {
    SceneObject& k = *key.get();
    if (auto* item = k.get<Entity>())
        item->clickToPickUp = true;
    else
        logError("Level091Controller: key has no Entity");
    playSoundOf(&k);
    doorlock.get()->setActive(true);
}

// Passes the lock along, which enableKeyCollider has made visible by then.
void Level091Controller::openDoor() { level::openDoor(*this, doorlock.get(), &object()); }

void Level091Controller::describe(TypeBuilder<Level091Controller>& t) {
    t.field("water", &Level091Controller::water).required()
        .field("snow", &Level091Controller::snow).required()
        .field("santa", &Level091Controller::santa).required()
        .field("key", &Level091Controller::key).required()
        .field("doorlock", &Level091Controller::doorlock).required();
    t.method("openGidrant", &Level091Controller::openGidrant)
        .method("showWater", &Level091Controller::showWater)
        .method("showSnow", &Level091Controller::showSnow)
        .method("enableSantaCollider", &Level091Controller::enableSantaCollider)
        .method("hideSanta", &Level091Controller::hideSanta)
        .method("santaToTop", &Level091Controller::santaToTop)
        .method("disableSantaAudio", &Level091Controller::disableSantaAudio)
        .method("keyToBottom", &Level091Controller::keyToBottom)
        .method("enableKeyCollider", &Level091Controller::enableKeyCollider)
        .method("openDoor", &Level091Controller::openDoor);
}

KH_COMPONENT(Level091Controller)

}  // namespace kh
