/*
 * Runs the level as a chain of timed steps, with the counter step as the shared state.
 * BarrelGoTooPosition1 locks the drum and, a second later, sets step to 1; after that each burnt
 * object calls icicleScale2, which moves step to 2 and then to 3. The second burning frees the
 * drum and, through fireScale, makes the door lock usable. The cupboard door runs a separate chain
 * that ends with the burnable newspaper. Box colliders are switched on and off to decide what can
 * be used at each point.
 */
#include "game/levels/Level086/level086_controllers.h"

#include "engine/anim/animator.h"
#include "engine/physics/box_collider.h"
#include "engine/tween/tweens.h"
#include "game/interaction/drag_listener.h"
#include "game/levels/Level086/barrel_level086.h"
#include "game/levels/level_kit.h"

namespace kh {

// A null object is reported in the same way as a missing collider; what serves only to name the
// culprit in the log.
void Level086Controllers::setColliderOf(SceneObject* o, bool on, const char* what) {
    BoxCollider* collider = o ? o->get<BoxCollider>() : nullptr;
    if (!collider) {
        logError(std::string("Level086Controllers: no box collider on ") + what);
        return;
    }
    collider->setColliderEnabled(on);
}

void Level086Controllers::setBarrelDraggable(bool on) {
    auto* drag = barrel->get<DragListener>();
    if (!drag) {
        logError("Level086Controllers: the barrel has no DragListener");
        return;
    }
    drag->isTouch = on;
}

void Level086Controllers::BarrelGoTooPosition1() {
    if (swipeAudio) swipeAudio->play();
    // Dragging goes off before the slide starts, so that the finger and the tween don't both move
    // the drum. Only x changes, to 0, while y and z keep their values.
    setBarrelDraggable(false);
    setColliderOf(nailPuller.get(), true, "nailPuller");
    SceneObject& drum = *barrel.get();
    Vec3 p = drum.localPosition();
    tweenPosition(drum, {0, p.y, p.z}, 0.5f);
    // With its place inactive, the drum has nothing left to touch that would start the snap again.
    barrelCollider->setActive(false);
    invoke(&Level086Controllers::icicleScale1, 1);
}

void Level086Controllers::icicleScale1() {
    step = 1;
    for (auto& ref : arrIcicle)
        if (SceneObject* icicle = ref.get()) {
            Vec3 s = icicle->localScale();
            tweenScale(*icicle, {s.x - 0.2f, s.y, 1}, 1);
        }
}

// One call advances step by one at most, from 1 to 2 or from 2 to 3. With step at 0 or 3 only the
// fire's sound plays.
void Level086Controllers::icicleScale2() {
    SceneObject& flame = *fire.get();
    playSoundOf(&flame);
    if (step == 2) {
        // A second snap would lock the drum again and put step back to 1, so the snap component is
        // disabled before dragging is allowed.
        if (auto* snap = barrel->get<BarrelLevel086>()) snap->setEnabled(false);
        setBarrelDraggable(true);
        step = 3;
        tweenScale(flame, {1, 1.5f, 1}, 0.1f);
        // The flame stands at 1.5 times its height for about 3 s before fireScale brings it down.
        invoke(&Level086Controllers::fireScale, 3);
        for (auto& ref : arrIcicle)
            if (SceneObject* icicle = ref.get()) {
                tweenScale(*icicle, {0, icicle->localScale().y, 1}, 1);
                tweenColor(*icicle, {1, 1, 1, 0}, 1);
            }
    } else if (step == 1) {
        step = 2;
        tweenScale(flame, {1, 1, 1}, 0.1f);
        for (auto& ref : arrIcicle)
            if (SceneObject* icicle = ref.get()) {
                Vec3 s = icicle->localScale();
                tweenScale(*icicle, {s.x - 0.2f, s.y, 1}, 1);
            }
    }
}

// Ends the burning stage: with its collider off the fire takes no more objects, and the lock's
// collider comes on.
void Level086Controllers::fireScale() {
    SceneObject& flame = *fire.get();
    playSoundOf(&object());
    tweenScale(flame, {1, 1, 1}, 1);
    setColliderOf(&flame, false, "fire");
    setColliderOf(doorLock.get(), true, "doorLock");
}

void Level086Controllers::openIndividualSeri() {
    SceneObject& little = *individualSeriDoor.get();
    // An x scale of -1 mirrors the door about its pivot, which looks like a swing to the other
    // side.
    tweenScale(little, {-1, 1, 1}, 0.5f);
    // The newspaper starts to fall at 0.2 s, while the door is still turning for another 0.3 s.
    invoke(&Level086Controllers::newspaperGoTooBottom, 0.2f);
    playSoundOf(&little);
}

void Level086Controllers::newspaperGoTooBottom() {
    if (auto* animator = newspaperInIndividualSeri->get<Animator>()) animator->setTrigger("goTooBottom");
    else logError("Level086Controllers: newspaperInIndividualSeri has no Animator");
    // The delay gives the slide animation a second to play before the drawn newspaper is swapped
    // for the burnable one, about 1.2 s after the door was tapped.
    invoke(&Level086Controllers::showNewspaper, 1);
    setColliderOf(key.get(), true, "key");
}

void Level086Controllers::showNewspaper() {
    newspaperEntity->setActive(true);
    newspaperInIndividualSeri->setActive(false);
}

void Level086Controllers::barrelAudioPlay() { playSoundOf(barrel.get()); }

void Level086Controllers::openDoor() {
    SceneObject* lock = doorLock.get();
    // The collider goes off first, so that the lock can't be used again while the door is opening.
    setColliderOf(lock, false, "doorLock");
    level::openDoor(*this, nullptr, lock);
}

void Level086Controllers::describe(TypeBuilder<Level086Controllers>& t) {
    t.field("individualSeriDoor", &Level086Controllers::individualSeriDoor).required()
        .field("newspaperInIndividualSeri", &Level086Controllers::newspaperInIndividualSeri).required()
        .field("newspaperEntity", &Level086Controllers::newspaperEntity).required()
        .field("barrel", &Level086Controllers::barrel).required()
        .field("barrelCollider", &Level086Controllers::barrelCollider).required()
        .field("nailPuller", &Level086Controllers::nailPuller).required()
        .field("key", &Level086Controllers::key).required()
        .field("fire", &Level086Controllers::fire).required()
        .field("doorLock", &Level086Controllers::doorLock).required()
        .field("swipeAudio", &Level086Controllers::swipeAudio).required()
        .field("arrIcicle", &Level086Controllers::arrIcicle);
    // The methods delayed with invoke are listed here next to those called from outside the class;
    // keep both kinds when adding a step.
    t.method("openIndividualSeri", &Level086Controllers::openIndividualSeri)
        .method("BarrelGoTooPosition1", &Level086Controllers::BarrelGoTooPosition1)
        .method("icicleScale2", &Level086Controllers::icicleScale2)
        .method("openDoor", &Level086Controllers::openDoor)
        .method("barrelAudioPlay", &Level086Controllers::barrelAudioPlay)
        .method("newspaperGoTooBottom", &Level086Controllers::newspaperGoTooBottom)
        .method("showNewspaper", &Level086Controllers::showNewspaper)
        .method("icicleScale1", &Level086Controllers::icicleScale1)
        .method("fireScale", &Level086Controllers::fireScale);
    t.state("step", &Level086Controllers::step);
}

KH_COMPONENT(Level086Controllers)

}  // namespace kh
