/*
 * Gives level scripts typed access to the door, inventory bar and toolbox, along with small shared
 * steps built on them. The three accessors go through one template that asks LevelFurniture and
 * logs what is missing. Opening the door or using up an item then does nothing more when its piece
 * is absent, so callers need no check of their own.
 */
#include "game/levels/level_kit.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/box_collider.h"
#include "engine/tween/tweens.h"
#include "game/inventory/inventory.h"
#include "game/shell/exit.h"
#include "game/shell/level_furniture.h"
#include "game/ui/settings.h"

namespace kh::level {

namespace {
// The getter passed in fixes T, so door() yields an Exit without a cast. A scene without
// LevelFurniture and a getter that returns null end the same way: an error and nullptr.
template <class T>
T* piece(Game& game, T* (LevelFurniture::*get)() const, const char* what) {
    LevelFurniture* furniture = LevelFurniture::of(game);
    T* found = furniture ? (furniture->*get)() : nullptr;
    if (!found) logError(std::string("Level: the scene has no ") + what + " (instance \"LevelFurniture\")");
    return found;
}
}  // namespace

Exit* door(Game& game) { return piece(game, &LevelFurniture::door, "door"); }
Inventory* inventory(Game& game) { return piece(game, &LevelFurniture::bar, "inventory bar"); }
Settings* toolbox(Game& game) { return piece(game, &LevelFurniture::settings, "toolbox"); }

void openDoor(Component& controller, SceneObject* doorlock, SceneObject* soundOwner) {
    if (doorlock) doorlock->setActive(false);
    if (soundOwner) playSoundOf(soundOwner);
    openDoorAfter(controller.game(), 1.0f);
}

void openDoorAfter(Game& game, float seconds) {
    if (Exit* exit = door(game)) exit->openDelayed(seconds);
}

void useUpActiveItem(Game& game) {
    if (Inventory* bar = inventory(game)) bar->removeActiveEntity();
}

// A tween of zero length to the object's present local position takes the place of the running
// one.
void stopInPlace(SceneObject& object) { tweenPosition(object, object.localPosition(), 0); }

void backHome(SceneObject& object, Vec3 home, float seconds) { tweenPosition(object, home, seconds); }

void setBoxEnabled(SceneObject& object, bool on) {
    if (auto* box = object.get<BoxCollider>())
        box->setColliderEnabled(on);
    else
        logError("Level: no BoxCollider on " + object.path());
}

// Accepts a null object, so the result of a lookup can be passed straight in.
SceneObject* childOf(SceneObject* object, const std::string& name) { return object ? object->child(name) : nullptr; }

}  // namespace kh::level
