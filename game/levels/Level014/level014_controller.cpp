/*
 * Keeps the hose flag that Level014PumpHand reads at each pull, and starts the opening of the door
 * when the handle calls for it.
 */
#include "game/levels/Level014/level014_controller.h"

#include "game/levels/level_kit.h"

namespace kh {

void Level014Controller::showHose() {
    hose_part.get()->setActive(true);
    // From now on a pull lowers the water instead of showing the jet.
    isHoseToPump = true;
}

void Level014Controller::openDoor() { level::openDoor(*this, nullptr, &object()); }

void Level014Controller::describe(TypeBuilder<Level014Controller>& t) {
    t.field("hose_part", &Level014Controller::hose_part).required()
        .state("isHoseToPump", &Level014Controller::isHoseToPump);
    t.method("showHose", &Level014Controller::showHose).method("openDoor", &Level014Controller::openDoor);
}

KH_COMPONENT(Level014Controller)

}  // namespace kh
