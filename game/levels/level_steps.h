#pragma once
// The steps many level scripts share, written once: opening the door, using up the item just
// released from the bar, stopping a running move, going back to a recorded place.
#include <string>

#include "engine/core/core.h"

namespace kh::level {

/// The door opening of a level controller: hides `doorlock` (when set), plays the sound of
/// `soundOwner` (when set) and asks the door on "Exit" to open one second later.
void openDoor(Component& controller, SceneObject* doorlock, SceneObject* soundOwner);
/// Asks the door on the object "Exit" to open after `seconds`; logs when there is no door.
void openDoorAfter(Game& game, float seconds);
/// Takes the item the player has just released out of the bar (its object is deactivated).
void useUpActiveItem(Game& game);
/// Ends a running position tween of `object` at once, leaving it where it is.
void stopInPlace(SceneObject& object);
/// Moves `object` back to its recorded local position `home` over `seconds`.
void backHome(SceneObject& object, Vec3 home, float seconds);
/// The child `name` of `object`, or nullptr when either is missing.
SceneObject* childOf(SceneObject* object, const std::string& name);

}  // namespace kh::level
