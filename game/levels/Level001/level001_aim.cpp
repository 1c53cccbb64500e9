#include "game/levels/Level001/level001_aim.h"

#include "engine/tween/tweens.h"

namespace kh {

namespace {
// The part of the street the crosshair roams: around the sheriff and the office door.
constexpr float kMinX = -1.7f, kMaxX = 1.7f;
constexpr float kMinY = -1.5f, kMaxY = 2.0f;
constexpr float kHopSeconds = 0.5f;
}  // namespace

void Level001Aim::moveAim() {
    Random& random = game().random("Level001Aim");
    const float x = random.range(kMinX, kMaxX);
    const float y = random.range(kMinY, kMaxY);
    tweenPosition(object(), {x, y, object().position().z}, kHopSeconds);
    invoke(&Level001Aim::moveAim, kHopSeconds);
}

void Level001Aim::stopMoving() {
    cancelInvoke();
    // A zero-length tween to where it stands ends the running hop at once.
    tweenPosition(object(), object().localPosition(), 0);
}

void Level001Aim::describe(TypeBuilder<Level001Aim>& t) {
    t.method("moveAim", &Level001Aim::moveAim).method("stopMoving", &Level001Aim::stopMoving);
}

KH_COMPONENT(Level001Aim)

}  // namespace kh
