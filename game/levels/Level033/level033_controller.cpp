/*
 * Plays two timed sequences, one that frees the key and one that brings down the padlock and opens
 * the door. chickenToPos leads to showCatEat, and openLock leads through lockToBottom to openDoor.
 * No flag joins the two: the link is the key itself, which showCatEat makes available for picking
 * up. A step returns at the first empty reference, so whatever comes after it in that step,
 * including the next delayed call, does not happen.
 */
#include "game/levels/Level033/level033_controller.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite.h"
#include "engine/tween/tweens.h"
#include "game/inventory/entity.h"
#include "game/levels/level_kit.h"

namespace kh {

void Level033Controller::chickenToPos() {
    SceneObject* food = chicken.get();
    if (!food) return;
    if (auto* sprite = food->get<Sprite>()) sprite->show();
    invoke(&Level033Controller::showCatEat, 0.5f);
}

void Level033Controller::showCatEat() {
    SceneObject* c = cat.get();
    if (!c) return;
    if (auto* sprite = c->get<Sprite>()) sprite->picture = catEat;

    SceneObject* string = rope.get();
    if (!string) return;
    Vec3 s = string->localScale();
    // Negating y mirrors the string, so a height of 1 becomes -1. A second call would turn it back
    // and shift the key once more, so this step has to run once.
    string->setLocalScale({s.x, -s.y, s.z});

    SceneObject* k = key.get();
    if (!k) return;
    Vec3 p = k->position();
    // The shift is relative to where the key hangs now, a little to the right and down.
    k->setPosition({p.x + 0.24f, p.y - 0.07f, p.z});
    if (auto* item = k->get<Entity>()) item->clickToPickUpTurnOn();
    else logLine("Level033Controller: key has no Entity");

    playSoundOf(c);
}

void Level033Controller::openLock() {
    SceneObject* padlock = zamok.get();
    if (!padlock) return;
    playSoundOf(padlock);
    // Off straight away, so the padlock cannot be used again in the half second before it drops.
    if (auto* collider = padlock->get<Collider>()) collider->setColliderEnabled(false);
    invoke(&Level033Controller::lockToBottom, 0.5f);
}

void Level033Controller::lockToBottom() {
    SceneObject* padlock = zamok.get();
    if (!padlock) return;
    Vec3 p = padlock->position();
    // Padlock and chain keep their x and z and fall to the same height in the same second; the
    // chain finishes its tilt halfway down.
    tweenPosition(*padlock, {p.x, -1, p.z}, 1);

    SceneObject* chain = cep.get();
    if (!chain) return;
    Vec3 c = chain->position();
    tweenPosition(*chain, {c.x, -1, c.z}, 1);
    tweenRotation(*chain, {0, 0, 20}, 0.5f);

    SceneObject* lock = doorlock.get();
    if (!lock) return;
    // Activated before openDoor is scheduled, since openDoor hands this object on as the door's
    // lock.
    lock->setActive(true);

    SceneObject* mermaid = rusalka.get();
    if (!mermaid) return;
    playSoundOf(mermaid);
    // The delay equals the length of the fall, so openDoor runs as the padlock and chain reach the
    // bottom.
    invoke(&Level033Controller::openDoor, 1);
}

void Level033Controller::openDoor() { level::openDoor(*this, doorlock.get(), &object()); }

void Level033Controller::describe(TypeBuilder<Level033Controller>& t) {
    t.field("chicken", &Level033Controller::chicken).required()
        .field("cat", &Level033Controller::cat).required()
        .field("rope", &Level033Controller::rope).required()
        .field("key", &Level033Controller::key).required()
        .field("zamok", &Level033Controller::zamok).required()
        .field("cep", &Level033Controller::cep).required()
        .field("doorlock", &Level033Controller::doorlock).required()
        .field("rusalka", &Level033Controller::rusalka).required()
        .field("catEat", &Level033Controller::catEat);
    t.method("chickenToPos", &Level033Controller::chickenToPos)
        .method("showCatEat", &Level033Controller::showCatEat)
        .method("openLock", &Level033Controller::openLock)
        .method("lockToBottom", &Level033Controller::lockToBottom)
        .method("openDoor", &Level033Controller::openDoor);
}

KH_COMPONENT(Level033Controller)

}  // namespace kh
