/*
 * Tracks whether the barrel is over the hold and starts its drop through the controller. The hatch
 * is checked at the moment of entry; openTrum reads the flag kept here and ignores taps while it
 * is set.
 */
#include "game/levels/Level012/level012_bochka.h"

#include "game/levels/Level012/level012_controller.h"

namespace kh {

void Level012Bochka::onStart() {
    controller = game().findComponent<Level012Controller>(true);
    if (!controller) logError("Level012Bochka: the scene has no Level012Controller");
}

void Level012Bochka::OnTriggerEnter(SceneObject* other) {
    if (!other || other->name() != "trum") return;
    if (controller && controller->isLukOpen) controller->bochkaToTrum();
    // Set in both cases, open hatch or closed.
    isCollisedWithTrum = true;
}

void Level012Bochka::OnTriggerExit(SceneObject* other) {
    if (other && other->name() == "trum") isCollisedWithTrum = false;
}

void Level012Bochka::describe(TypeBuilder<Level012Bochka>& t) {
    t.state("isCollisedWithTrum", &Level012Bochka::isCollisedWithTrum);
    t.message("OnTriggerEnter", &Level012Bochka::OnTriggerEnter)
        .message("OnTriggerExit", &Level012Bochka::OnTriggerExit);
}

KH_COMPONENT(Level012Bochka)

}  // namespace kh
