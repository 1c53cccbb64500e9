/*
 * Judges the queens' puzzle and runs its ending. A Level075Ferz that has been let go on a cell
 * calls either checkCollisionWithAnouterFers or checkFinish here, depending on what her marker put
 * into arrCollObjects. A refusal starts a one-second timer that sends her back, and while it runs
 * no win is accepted. A win goes on by timers from checkFinish to hideDesk to openDoor.
 */
#include "game/levels/Level075/level075_controller.h"

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/tween/tweens.h"
#include "game/levels/Level075/level075_ferz.h"
#include "game/levels/Level075/level075_ferz_collider.h"
#include "game/levels/level_kit.h"

namespace kh {

void Level075Controller::onStart() {
    // One finger at a time: two queens held at once would share the one marker.
    if (Input* input = game().subsystem<Input>()) input->setMultiTouchEnabled(false);
}

void Level075Controller::blink(SceneObject* ferz) {
    if (!ferz) return;
    if (auto* animator = ferz->get<Animator>())
        animator->setTrigger("hide");
    else
        logError("Level075Controller: " + ferz->path() + " has no Animator");
}

void Level075Controller::checkCollisionWithAnouterFers(SceneObject* ferz) {
    if (!ferz) return;
    // The list holds the feet, the "ferz_col" children, while the Animator is looked for on the
    // queen herself, hence the step up to the parent.
    for (const ObjectRef& ref : arrCollObjects)
        if (SceneObject* touched = ref.get()) blink(touched->parent());
    // Besides sending her back, this pending call is what checkFinish looks for to know that a
    // refusal is under way.
    invoke(&Level075Controller::lastFerzToPreviousPos, 1);
    playSoundOf(errorAudio.get());
    blink(ferz);
    // The list can have emptied in the 0.11 s since checkCollisions looked at it. She is refused
    // all the same; setStartPos resets her drawing order, not her place.
    if (arrCollObjects.empty())
        if (auto* queen = ferz->get<Level075Ferz>()) queen->setStartPos();
    lastFerz = ferz;
}

void Level075Controller::lastFerzToPreviousPos() {
    // The timer passes no argument, so the queen comes from lastFerz; if she is gone by then,
    // nothing happens.
    SceneObject* ferz = lastFerz.get();
    auto* queen = ferz ? ferz->get<Level075Ferz>() : nullptr;
    if (!queen) return;
    queen->toPreviousPosition();
    queen->enableFerzCollider();
}

void Level075Controller::checkFinish() {
    // A refused queen still stands on her cell until she goes back: she does not count.
    if (isInvoking(&Level075Controller::lastFerzToPreviousPos)) return;
    // Rows and diagonals are not tested here, as a queen's lines are tested when she is put down;
    // this asks whether each foot is over a cell. One unset or incomplete entry in arrFerz is
    // enough to hold the win back.
    for (const ObjectRef& ref : arrFerz) {
        SceneObject* ferz = ref.get();
        auto* queen = ferz ? ferz->get<Level075Ferz>() : nullptr;
        Level075FerzCollider* place = queen ? queen->ferzCollider.get() : nullptr;
        if (!place || !place->isCollised) return;
    }
    playSoundOf(magicAudio.get());
    if (SceneObject* burst = fireworks.get()) burst->setActive(true);
    SceneObject* board = desk.get();
    // As children of the board the queens travel with it when hideDesk moves it.
    for (const ObjectRef& ref : arrFerz)
        if (SceneObject* ferz = ref.get(); ferz && board) ferz->setParent(board);
    // Counted from the win, the board starts to slide at 1.5 s, stops at 2 s, and openDoor is
    // called at 3 s.
    invoke(&Level075Controller::hideDesk, 1.5f);
}

void Level075Controller::showMiniGame() {
    if (SceneObject* board = desk.get()) board->setActive(true);
    for (const ObjectRef& ref : arrFerz)
        if (SceneObject* ferz = ref.get()) ferz->setActive(true);
}

void Level075Controller::hideDesk() {
    for (const ObjectRef* ref : {&stol, &tablichka, &fireworks})
        if (SceneObject* o = ref->get()) o->setActive(false);
    if (SceneObject* board = desk.get()) {
        Vec3 p = board->position();
        tweenPosition(*board, {5, p.y, p.z}, 0.5f);
    }
    invoke(&Level075Controller::openDoor, 1.5f);
}

void Level075Controller::openDoor() { level::openDoor(*this, nullptr, &object()); }

void Level075Controller::describe(TypeBuilder<Level075Controller>& t) {
    t.field("arrFerz", &Level075Controller::arrFerz).required()
        .field("desk", &Level075Controller::desk).required()
        .field("stol", &Level075Controller::stol).required()
        .field("tablichka", &Level075Controller::tablichka).required()
        .field("magicAudio", &Level075Controller::magicAudio).required()
        .field("errorAudio", &Level075Controller::errorAudio).required()
        .field("breakAudio", &Level075Controller::breakAudio).required()
        .field("fireworks", &Level075Controller::fireworks).required()
        .field("colliders", &Level075Controller::colliders).required();
    t.state("arrCollObjects", &Level075Controller::arrCollObjects).state("lastFerz", &Level075Controller::lastFerz);
    t.method("checkCollisionWithAnouterFers", &Level075Controller::checkCollisionWithAnouterFers)
        .method("lastFerzToPreviousPos", &Level075Controller::lastFerzToPreviousPos)
        .method("checkFinish", &Level075Controller::checkFinish)
        .method("showMiniGame", &Level075Controller::showMiniGame)
        .method("hideDesk", &Level075Controller::hideDesk)
        .method("openDoor", &Level075Controller::openDoor);
}

KH_COMPONENT(Level075Controller)

}  // namespace kh
