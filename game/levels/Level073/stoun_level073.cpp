/*
 * Links the stone to the level's hints. At start it looks up the Level073Controller, and a touch
 * on the stone then swaps help1 for help2 through it.
 */
#include "game/levels/Level073/stoun_level073.h"

#include "game/levels/Level073/level073_controller.h"

namespace kh {

void StounLevel073::onStart() {
    controller = game().findComponent<Level073Controller>(true);
    if (!controller) logError("StounLevel073: the scene has no Level073Controller");
}

void StounLevel073::OnTouchDown(Vec2) {
    Level073Controller* level = controller.get();
    if (!level) return;
    // Once help1 is hidden, a touch changes nothing, so picking the stone up again does not bring
    // help2 back.
    if (level->help1->activeSelf()) {
        level->help1->setActive(false);
        level->help2->setActive(true);
    }
}

void StounLevel073::describe(TypeBuilder<StounLevel073>& t) {
    t.message("OnTouchDown", &StounLevel073::OnTouchDown);
}

KH_COMPONENT(StounLevel073)

}  // namespace kh
