/*
 * Gates the tack on the horse and then the horse's exit. The comb owns the clean flag; which tack
 * is on is read from the active state of the tack objects themselves, with no flags kept here. A
 * successful hideHorse starts a chain of delayed calls: hideHorse2 after 0.4 seconds, openDoor one
 * second later.
 */
#include "game/levels/Level008/level008_controller.h"
#include "game/levels/level_kit.h"

#include "engine/audio/audio_source.h"
#include "engine/tween/tweens.h"
#include "game/levels/Level008/level008_comb.h"

namespace kh {

namespace {
bool isShown(const ObjectRef& o) { return o && o->activeSelf(); }
}  // namespace

void Level008Controller::onStart() { comb = game().findComponent<Level008Comb>(); }

// A missing comb counts as a dirty horse, so the tack methods then refuse their items.
bool Level008Controller::isHorseClean() const {
    const Level008Comb* c = comb.get();
    return c && c->isHorseCleaned;
}

// An item used too early is refused: it stays in the bar.
void Level008Controller::showPokrivalo() {
    if (!isHorseClean()) return;
    if (pokrivalo) pokrivalo->setActive(true);
    level::useUpActiveItem(game());
}

void Level008Controller::showSedlo() {
    // The blanket has to be on before the saddle; the return comes before useUpActiveItem, so a
    // refused saddle is not spent.
    if (!isShown(pokrivalo) || !isHorseClean()) return;
    if (sedlo) sedlo->setActive(true);
    level::useUpActiveItem(game());
}

void Level008Controller::showUzda() {
    if (!isHorseClean()) return;
    if (uzda) uzda->setActive(true);
    level::useUpActiveItem(game());
}

void Level008Controller::hideHorse() {
    if (!isShown(pokrivalo) || !isShown(sedlo) || !isShown(uzda)) return;
    playSoundOf(knutAudio.get());
    level::useUpActiveItem(game());
    invoke(&Level008Controller::hideHorse2, 0.4f);
}

void Level008Controller::hideHorse2() {
    SceneObject* h = horse.get();
    if (!h) return;
    const Vec3 p = h->position();
    // Only x and z change, to 4.2 and -1. The move takes one second, the same as the delay before
    // openDoor, so the door waits for the horse to leave.
    tweenPosition(*h, {4.2f, p.y, -1}, 1);
    playSoundOf(h);
    invoke(&Level008Controller::openDoor, 1);
}

void Level008Controller::openDoor() { level::openDoor(*this, nullptr, &object()); }

void Level008Controller::describe(TypeBuilder<Level008Controller>& t) {
    t.field("pokrivalo", &Level008Controller::pokrivalo).required()
        .field("uzda", &Level008Controller::uzda).required()
        .field("sedlo", &Level008Controller::sedlo).required()
        .field("horse", &Level008Controller::horse).required()
        .field("knutAudio", &Level008Controller::knutAudio);
    t.method("showPokrivalo", &Level008Controller::showPokrivalo)
        .method("showSedlo", &Level008Controller::showSedlo)
        .method("showUzda", &Level008Controller::showUzda)
        .method("hideHorse", &Level008Controller::hideHorse)
        .method("hideHorse2", &Level008Controller::hideHorse2)
        .method("openDoor", &Level008Controller::openDoor);
}

KH_COMPONENT(Level008Controller)

}  // namespace kh
