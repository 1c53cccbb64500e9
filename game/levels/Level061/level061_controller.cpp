/*
 * Guards the order in which the mower is fuelled. The item steps test what the step before left
 * behind and return without effect when it is missing. The result, isEngineReady, is what
 * Level061Ruchka reads to decide whether a pull counts.
 */
#include "game/levels/Level061/level061_controller.h"

#include "game/levels/level_kit.h"

namespace kh {

void Level061Controller::clickToCap() { isCapOpen = true; }

void Level061Controller::leikaToKosilka() {
    // Leaving here does not use up the active item, so the player can try the funnel again once
    // the cap is off.
    if (!isCapOpen) return;
    leikaInKosilka->setActive(true);
    level::useUpActiveItem(game());
}

void Level061Controller::kanistraToKosilka() {
    // The funnel being shown is the test itself, so once hideKanistra has put it away the canister
    // is refused again.
    if (!leikaInKosilka->activeSelf()) return;
    isKanistraToKasilka = true;
    level::useUpActiveItem(game());
    konistra->setActive(true);
    // The delay keeps canister and funnel in view for the pouring.
    invoke(&Level061Controller::hideKanistra, 2.3f);
}

void Level061Controller::hideKanistra() {
    konistra->setActive(false);
    leikaInKosilka->setActive(false);
}

void Level061Controller::capToKosilka() {
    if (!isKanistraToKasilka) return;
    capOnKosilka->setActive(true);
    isEngineReady = true;
    level::useUpActiveItem(game());
}

void Level061Controller::openDoor() { level::openDoor(*this, doorlock.get(), &object()); }

void Level061Controller::describe(TypeBuilder<Level061Controller>& t) {
    t.field("capOnKosilka", &Level061Controller::capOnKosilka).required()
        .field("leikaInKosilka", &Level061Controller::leikaInKosilka).required()
        .field("konistra", &Level061Controller::konistra).required()
        .field("doorlock", &Level061Controller::doorlock).required()
        .state("isEngineReady", &Level061Controller::isEngineReady);
    t.method("clickToCap", &Level061Controller::clickToCap)
        .method("leikaToKosilka", &Level061Controller::leikaToKosilka)
        .method("kanistraToKosilka", &Level061Controller::kanistraToKosilka)
        .method("hideKanistra", &Level061Controller::hideKanistra)
        .method("capToKosilka", &Level061Controller::capToKosilka)
        .method("openDoor", &Level061Controller::openDoor);
}

KH_COMPONENT(Level061Controller)

}  // namespace kh
