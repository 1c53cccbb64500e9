#pragma once
// The level kit: the one way level code reaches the furniture of its scene (the door, the
// inventory bar, the toolbox) and the steps many level scripts share. Level folders include
// this and their own headers, nothing below engine/core for the furniture.
//
//   level::openDoor(*this, doorlock.get(), toolbox.get());   // the win: the door opens in 1 s
//   level::useUpActiveItem(game());                           // the item just released is used up
//   if (auto* bar = level::inventory(game())) bar->...;       // typed, found once per scene
#include <string>

#include "engine/core/core.h"

namespace kh {
class Exit;
class Inventory;
class Settings;
}  // namespace kh

namespace kh::level {

/// The door of the running level, or nullptr (logged as an error) when the scene has none.
Exit* door(Game& game);
/// The inventory bar of the running level, or nullptr (logged as an error).
Inventory* inventory(Game& game);
/// The toolbox's gear button of the running level, or nullptr (logged as an error).
Settings* toolbox(Game& game);

/// The door opening of a level controller, the only way a level opens its door: hides
/// `doorlock` (when given), plays the sound of `soundOwner` (when given) and asks the door to
/// open one second later.
void openDoor(Component& controller, SceneObject* doorlock = nullptr, SceneObject* soundOwner = nullptr);
/// Asks the door to open after `seconds` (the same path, for a level that times its own win).
void openDoorAfter(Game& game, float seconds);
/// Takes the item the player has just released out of the bar (its object is deactivated).
void useUpActiveItem(Game& game);
/// Ends a running position tween of `object` at once, leaving it where it is.
void stopInPlace(SceneObject& object);
/// Moves `object` back to its recorded local position `home` over `seconds`.
void backHome(SceneObject& object, Vec3 home, float seconds);
/// Switches the BoxCollider of `object` on or off (taps, dropped items and triggers follow it);
/// an object without one is logged as an error.
void setBoxEnabled(SceneObject& object, bool on);
/// The child `name` of `object`, or nullptr when either is missing.
SceneObject* childOf(SceneObject* object, const std::string& name);

}  // namespace kh::level
