/*
 * Runs three chores and opens the door when checkFinish finds them all done. Animations, tweens
 * and sounds start at once, and invoke delays the steps that follow them. The dog's chore runs
 * from dogToCar through openCarDoor to playCarAudio, which also switches on the bag's collider, so
 * the camera's chore has to wait for the car's.
 */
#include "game/levels/Level097/level097_controller.h"

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/tween/tweens.h"
#include "game/interaction/drag_listener.h"
#include "game/levels/Level097/level097_sigareta.h"
#include "game/levels/level_kit.h"

namespace kh {

namespace {
void setAnimationEnabled(SceneObject& object, bool on) {
    if (auto* animator = object.get<Animator>()) animator->setEnabled(on);
}
void setWorldZ(SceneObject& object, float z) {
    Vec3 p = object.position();
    object.setPosition({p.x, p.y, z});
}
}  // namespace

void Level097Controller::sigaretaToBottom() {
    SceneObject& cigarette = *sigareta.get();
    setAnimationEnabled(cigarette, true);
    playSoundOf(&cigarette);
    smoke->setActive(false);
    if (auto* drag = cigarette.get<DragListener>()) drag->isTouch = true;
    setAnimationEnabled(*red_circle.get(), false);
    invoke(&Level097Controller::disableSigaAnimation, 2);
}

void Level097Controller::disableSigaAnimation() {
    setAnimationEnabled(*sigareta.get(), false);
    // Added only now, two seconds after the knock, so the component plays no part during the fall.
    sigareta->add<Level097Sigareta>();
}

void Level097Controller::openCarDoor() {
    if (auto* animator = carDoor->get<Animator>()) animator->setTrigger("New Trigger");
    // The same trigger opens and shuts the door, so this flag has to flip on each call to stay in
    // step with the animation.
    isCarDoorOpen = !isCarDoorOpen;
}

void Level097Controller::dogToCar() {
    if (!isCarDoorOpen) return;
    playSoundOf(swipeAudio.get());
    // The depth is set at once and the tween below ends at the same z of -1, so the dog's run
    // changes only x and y.
    setWorldZ(*dog.get(), -1);
    setWorldZ(*chain.get(), 0);
    tweenPosition(*dog.get(), {2.2f, 0.3f, -1}, 0.8f);
    // The dog's run takes 0.8 s, so at 1 s it is inside and this toggle shuts the open door. The
    // car leaves at 2.5 s, which gives the door 1.5 s to close.
    invoke(&Level097Controller::openCarDoor, 1);
    invoke(&Level097Controller::playCarAudio, 2.5f);
}

void Level097Controller::playCarAudio() {
    playSoundOf(carAudio.get());
    setAnimationEnabled(*carDoor.get(), false);
    // Dog and door become children of the car before it moves, so the single tween below carries
    // all three.
    dog->setParent(car.get());
    carDoor->setParent(car.get());
    Vec3 p = car->position();
    tweenPosition(*car.get(), {p.x + 2, p.y, p.z}, 1);
    // Set as the car starts, not once it has gone; the check invoked here waits out the 1 s drive.
    isCarHide = true;
    invoke(&Level097Controller::checkFinish, 1);
    if (auto* collider = bag->get<Collider>()) collider->setColliderEnabled(true);
}

void Level097Controller::cameraToBag() {
    if (!isCarHide) return;
    isCameraToBag = true;
    Vec3 b = bag->position();
    tweenRotation(*camera1.get(), {0, 0, 90}, 1);
    tweenPosition(*camera1.get(), {b.x, b.y + 0.1f, 0.1f}, 1);
    // Delayed by the length of the two tweens, so the chime doesn't sound before the camera has
    // arrived.
    invoke(&Level097Controller::checkFinish, 1);
}

void Level097Controller::checkFinish() {
    // The cigarette has no flag of its own: its chore counts as done once its object is inactive.
    // Whichever chore ends last gets past this line.
    if (!isCarHide || sigareta->activeSelf() || !isCameraToBag) return;
    playSoundOf(magicAudio.get());
    invoke(&Level097Controller::openDoor, 1);
}

void Level097Controller::openDoor() { level::openDoor(*this, nullptr, &object()); }

void Level097Controller::describe(TypeBuilder<Level097Controller>& t) {
    t.field("sigareta", &Level097Controller::sigareta).required();
    t.field("smoke", &Level097Controller::smoke).required();
    t.field("red_circle", &Level097Controller::red_circle).required();
    t.field("carDoor", &Level097Controller::carDoor).required();
    t.field("dog", &Level097Controller::dog).required();
    t.field("chain", &Level097Controller::chain).required();
    t.field("car", &Level097Controller::car).required();
    t.field("camera1", &Level097Controller::camera1).required();
    t.field("bag", &Level097Controller::bag).required();
    t.field("carAudio", &Level097Controller::carAudio).required();
    t.field("swipeAudio", &Level097Controller::swipeAudio).required();
    t.field("clickAudio", &Level097Controller::clickAudio).required();
    t.field("magicAudio", &Level097Controller::magicAudio).required();
    t.state("isCarDoorOpen", &Level097Controller::isCarDoorOpen);
    t.state("isCarHide", &Level097Controller::isCarHide);
    t.state("isCameraToBag", &Level097Controller::isCameraToBag);
    t.method("sigaretaToBottom", &Level097Controller::sigaretaToBottom)
        .method("disableSigaAnimation", &Level097Controller::disableSigaAnimation)
        .method("openCarDoor", &Level097Controller::openCarDoor)
        .method("dogToCar", &Level097Controller::dogToCar)
        .method("playCarAudio", &Level097Controller::playCarAudio)
        .method("cameraToBag", &Level097Controller::cameraToBag)
        .method("checkFinish", &Level097Controller::checkFinish)
        .method("openDoor", &Level097Controller::openDoor);
}

KH_COMPONENT(Level097Controller)

}  // namespace kh
