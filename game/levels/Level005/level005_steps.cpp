/*
 * Wraps tweens and scene lookups in short calls. The bar and the door are found by object name,
 * and a failed lookup is logged and the step skipped.
 */
#include "game/levels/Level005/level005_steps.h"

#include "engine/tween/tweens.h"
#include "game/inventory/inventory.h"
#include "game/shell/exit.h"

namespace kh::level005 {

// A zero-length move to the place it already occupies takes over from the running tween, so the
// object halts there.
void stopInPlace(SceneObject& object) { tweenPosition(object, object.localPosition(), 0); }

void backHome(SceneObject& object, Vec3 home, float seconds) { tweenPosition(object, home, seconds); }

void useUpActiveItem(Game& game) {
    SceneObject* bar = game.find("Inventory");
    Inventory* inventory = bar ? bar->get<Inventory>() : nullptr;
    if (!inventory) {
        logLine("Level005: no Inventory to take the item from");
        return;
    }
    inventory->removeActiveEntity();
}

void openDoorAfter(Game& game, float seconds) {
    SceneObject* door = game.find("Exit");
    Exit* exit = door ? door->get<Exit>() : nullptr;
    if (!exit) {
        logLine("Level005: no Exit to open");
        return;
    }
    exit->openDelayed(seconds);
}

SceneObject* childOf(SceneObject* object, const std::string& name) {
    return object ? object->child(name) : nullptr;
}

}  // namespace kh::level005
