/*
 * Rebuilds the bell in two ordered steps. yazikToKupol activates the clapper; cepToKolokol goes
 * ahead only if the clapper is active, then shows the chain, parents it to the clapper and uses up
 * the active item.
 */
#include "game/levels/Level043/level043_controller.h"

#include "game/levels/level_kit.h"

namespace kh {

void Level043Controller::yazikToKupol() {
    SceneObject* clapper = yazik.get();
    if (!clapper) return;
    clapper->setActive(true);
}

void Level043Controller::cepToKolokol() {
    SceneObject* clapper = yazik.get();
    // A chain brought too early is refused before anything changes, so the item isn't used up.
    if (!clapper || !clapper->activeSelf()) return;
    SceneObject* chain = cep.get();
    if (!chain) return;
    chain->setActive(true);
    // Hung on the clapper, the chain swings with it.
    chain->setParent(clapper);
    level::useUpActiveItem(game());
}

void Level043Controller::describe(TypeBuilder<Level043Controller>& t) {
    t.field("yazik", &Level043Controller::yazik).required()
        .field("cep", &Level043Controller::cep).required();
    t.method("yazikToKupol", &Level043Controller::yazikToKupol)
        .method("cepToKolokol", &Level043Controller::cepToKolokol);
}

KH_COMPONENT(Level043Controller)

}  // namespace kh
