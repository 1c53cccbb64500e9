/*
 * Carries out the closing steps of a level and a few moves for dragged objects. The door and the
 * inventory bar are looked up by object name on each call, and a failed lookup writes a log line
 * and ends the step.
 */
#include "game/levels/level_steps.h"

#include "engine/audio/audio_source.h"
#include "engine/tween/tweens.h"
#include "game/inventory/inventory.h"
#include "game/shell/exit.h"

namespace kh::level {

void openDoor(Component& controller, SceneObject* doorlock, SceneObject* soundOwner) {
    // Lock and sound are each optional; the door is asked to open whether or not they are given.
    if (doorlock) doorlock->setActive(false);
    if (soundOwner) playSoundOf(soundOwner);
    openDoorAfter(controller.game(), 1.0f);
}

void openDoorAfter(Game& game, float seconds) {
    SceneObject* door = game.find("Exit");
    // A missing "Exit" object and one without the Exit component are treated alike.
    Exit* exit = door ? door->get<Exit>() : nullptr;
    if (!exit) {
        logLine("Level: no Exit to open");
        return;
    }
    exit->openDelayed(seconds);
}

void useUpActiveItem(Game& game) {
    SceneObject* bar = game.find("Inventory");
    Inventory* inventory = bar ? bar->get<Inventory>() : nullptr;
    if (!inventory) {
        logLine("Level: no Inventory to take the item from");
        return;
    }
    inventory->removeActiveEntity();
}

void stopInPlace(SceneObject& object) { tweenPosition(object, object.localPosition(), 0); }

// Starts from wherever the object is now, so the time is the same for a short and a long way home.
void backHome(SceneObject& object, Vec3 home, float seconds) { tweenPosition(object, home, seconds); }

SceneObject* childOf(SceneObject* object, const std::string& name) { return object ? object->child(name) : nullptr; }

}  // namespace kh::level
