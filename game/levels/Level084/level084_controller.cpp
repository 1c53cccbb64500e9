/*
 * Moves the cabinet's doors and plays the ending once the clamp is on the pipe. axToLock sets
 * isZamokOpen, without which clickToTopDoor does nothing. hideWater starts a chain with one second
 * between steps: showRain at 1 s, hideFire at 2 s, hideFireman at 3 s and openDoor at 4 s.
 */
#include "game/levels/Level084/level084_controller.h"

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/box_collider.h"
#include "engine/tween/tweens.h"
#include "game/levels/level_kit.h"

namespace kh {

namespace {
void disableBoxCollider(SceneObject& o) {
    if (auto* collider = o.get<BoxCollider>()) collider->setColliderEnabled(false);
}
}  // namespace

void Level084Controller::clickToBottomDoor(SceneObject* door) {
    if (!door) {
        logError("Level084Controller: clickToBottomDoor without a door");
        return;
    }
    // No trigger is set: switching the Animator on is what starts the swing.
    if (auto* animator = door->get<Animator>())
        animator->setEnabled(true);
    else
        logError("Level084Controller: " + door->path() + " has no Animator");
    disableBoxCollider(*door);
}

void Level084Controller::clickToTopDoor(SceneObject* door) {
    // A tap on the locked door leaves its collider on, so the door can be tapped again after the
    // padlock is gone.
    if (!isZamokOpen) return;
    if (!door) {
        logError("Level084Controller: clickToTopDoor without a door");
        return;
    }
    // The rise is counted from where the door stands, so a second tap would lift it another 0.8:
    // from 1.2 to 2.0, then on to 2.8. With the collider off, the tap can't repeat.
    disableBoxCollider(*door);
    Vec3 p = door->position();
    tweenPosition(*door, {p.x, p.y + 0.8f, p.z}, 0.5f);
}

void Level084Controller::axToLock() {
    SceneObject& lock = *zamok.get();
    tweenPosition(lock, {lock.position().x, -1, -0.8f}, 0.5f);
    playSoundOf(&lock);
    // Set while the padlock is still dropping, so the top door answers at once.
    isZamokOpen = true;
}

void Level084Controller::hideWater() {
    water->setActive(false);
    dirka->setActive(false);
    homutLittle->setActive(true);
    invoke(&Level084Controller::showRain, 1);
}

void Level084Controller::showRain() {
    rain->setActive(true);
    invoke(&Level084Controller::hideFire, 1);
    carDoor1->setActive(false);
    carDoor2->setActive(false);
    car->setActive(true);
}

void Level084Controller::hideFire() {
    // The fires fade to clear but stay active; an empty entry in the list is skipped.
    for (auto& ref : arrFire)
        if (SceneObject* fire = ref.get()) tweenColor(*fire, {1, 1, 1, 0}, 1);
    SceneObject& man = *fireman.get();
    Vec3 p = man.position();
    // He runs 9 units to the right, from x -2 to 7 for example, and arrives 0.4 s before
    // hideFireman starts to fade him.
    tweenPosition(man, {p.x + 9, p.y, p.z}, 0.6f);
    invoke(&Level084Controller::hideFireman, 1);
}

void Level084Controller::hideFireman() {
    tweenColor(*fireman.get(), {1, 1, 1, 0}, 0.2f);
    invoke(&Level084Controller::openDoor, 1);
}

void Level084Controller::openDoor() { level::openDoor(*this, nullptr, &object()); }

// homut, dirka and kusokCount are also used by Level084SomeEntity, which makes the clamp and
// switches on the leak's collider.
void Level084Controller::describe(TypeBuilder<Level084Controller>& t) {
    t.state("kusokCount", &Level084Controller::kusokCount)
        .field("arrFire", &Level084Controller::arrFire).required()
        .field("zamok", &Level084Controller::zamok).required()
        .field("homut", &Level084Controller::homut).required()
        .field("homutLittle", &Level084Controller::homutLittle).required()
        .field("water", &Level084Controller::water).required()
        .field("dirka", &Level084Controller::dirka).required()
        .field("rain", &Level084Controller::rain).required()
        .field("car", &Level084Controller::car).required()
        .field("fireman", &Level084Controller::fireman).required()
        .field("carDoor1", &Level084Controller::carDoor1).required()
        .field("carDoor2", &Level084Controller::carDoor2).required()
        .state("isZamokOpen", &Level084Controller::isZamokOpen);
    t.method("clickToBottomDoor", &Level084Controller::clickToBottomDoor)
        .method("clickToTopDoor", &Level084Controller::clickToTopDoor)
        .method("axToLock", &Level084Controller::axToLock)
        .method("hideWater", &Level084Controller::hideWater)
        .method("openDoor", &Level084Controller::openDoor)
        .method("showRain", &Level084Controller::showRain)
        .method("hideFire", &Level084Controller::hideFire)
        .method("hideFireman", &Level084Controller::hideFireman);
}

KH_COMPONENT(Level084Controller)

}  // namespace kh
