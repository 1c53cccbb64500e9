#pragma once
// The small moves this level's components share: stopping a running move, going back to a
// recorded place, using up the item just released from the bar, and the door's opening.
#include "engine/core/core.h"

namespace kh::level005 {

/// Ends a running position tween of `object` at once, leaving it where it is.
void stopInPlace(SceneObject& object);
/// Moves `object` back to its recorded local position `home` over `seconds`.
void backHome(SceneObject& object, Vec3 home, float seconds);
/// Takes the item the player has just released out of the bar (its object is deactivated).
void useUpActiveItem(Game& game);
/// Asks the door on the object "Exit" to open after `seconds`; logs when there is no door.
void openDoorAfter(Game& game, float seconds);
/// The child `name` of `object`, or nullptr when either is missing.
SceneObject* childOf(SceneObject* object, const std::string& name);

}  // namespace kh::level005
