/*
 * Ends the level: each sunk ball calls checkFinish, and the call that finds no active ball left
 * moves the board aside and opens the door.
 */
#include "game/levels/Level018/level018_controller.h"

#include "engine/tween/tweens.h"
#include "game/levels/level_kit.h"

namespace kh {

void Level018Controller::checkFinish() {
    // An empty reference counts as a ball that is gone.
    for (const ObjectRef& ball : arrPoints)
        if (ball && ball->activeSelf()) return;
    SceneObject& board = *desk.get();
    Vec3 at = board.position();
    tweenPosition(board, {-4.7f, at.y, at.z}, 1);
    // Half a second after the board has stopped.
    invoke(&Level018Controller::openDoor, 1.5f);
}

void Level018Controller::openDoor() { level::openDoor(*this, nullptr, &object()); }

void Level018Controller::describe(TypeBuilder<Level018Controller>& t) {
    t.field("arrPoints", &Level018Controller::arrPoints).required()
        .field("desk", &Level018Controller::desk).required();
    t.method("checkFinish", &Level018Controller::checkFinish).method("openDoor", &Level018Controller::openDoor);
}

KH_COMPONENT(Level018Controller)

}  // namespace kh
