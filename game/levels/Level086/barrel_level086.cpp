/*
 * Passes the contact between this object and the one named "barrelCollider" on to the scene's
 * Level086Controllers, which is looked up once at start.
 */
#include "game/levels/Level086/barrel_level086.h"

#include "game/levels/Level086/level086_controllers.h"

namespace kh {

void BarrelLevel086::onStart() {
    Level086Controllers* found = game().findComponent<Level086Controllers>(true);
    if (!found) logError("BarrelLevel086: the scene has no Level086Controllers");
    else controller = CompRef<Level086Controllers>(found);
}

void BarrelLevel086::OnTriggerEnter(SceneObject* other) {
    // The match is by object name, so renaming "barrelCollider" in the scene stops the drum from
    // snapping in.
    if (!other || other->name() != "barrelCollider") return;
    if (Level086Controllers* c = controller.get()) c->BarrelGoTooPosition1();
}

void BarrelLevel086::describe(TypeBuilder<BarrelLevel086>& t) {
    t.message("OnTriggerEnter", &BarrelLevel086::OnTriggerEnter);
}

KH_COMPONENT(BarrelLevel086)

}  // namespace kh
