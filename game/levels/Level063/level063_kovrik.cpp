/*
 * Switches tap-to-pick-up on the key off when the key enters the mat's trigger area and on again
 * when it leaves. Both messages share one helper, which ignores an object not named "key" and logs
 * a key that has no Entity.
 */
#include "game/levels/Level063/level063_kovrik.h"

#include "game/inventory/entity.h"

namespace kh {

namespace {
void setKeyPickUp(SceneObject* other, bool on) {
    if (!other || other->name() != "key") return;
    auto* item = other->get<Entity>();
    if (!item) {
        logError("Level063Kovrik: the key " + other->path() + " has no Entity");
        return;
    }
    if (on)
        item->clickToPickUpTurnOn();
    else
        item->clickToPickUpTurnOff();
}
}  // namespace

void Level063Kovrik::OnTriggerEnter(SceneObject* other) { setKeyPickUp(other, false); }

void Level063Kovrik::OnTriggerExit(SceneObject* other) { setKeyPickUp(other, true); }

void Level063Kovrik::describe(TypeBuilder<Level063Kovrik>& t) {
    t.message("OnTriggerEnter", &Level063Kovrik::OnTriggerEnter).message("OnTriggerExit", &Level063Kovrik::OnTriggerExit);
}

KH_COMPONENT(Level063Kovrik)

}  // namespace kh
