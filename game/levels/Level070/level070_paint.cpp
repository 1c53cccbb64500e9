/*
 * Moves a pot between two world points: the one it had in onStart and one chosen by its name. Both
 * ways go through tweenToWorld, so the pot may hang under a parent with its own position and
 * scale.
 */
#include "game/levels/Level070/level070_paint.h"

#include "engine/tween/tweens.h"

namespace kh {

namespace {
constexpr float kHideSeconds = 0.4f;
constexpr float kShowSeconds = 0.2f;

/// Tweens `pot` to the world point `world` (tweens move the local position).
void tweenToWorld(SceneObject& pot, Vec3 world, float seconds) {
    const Vec3 local = pot.parent() ? pot.parent()->inverseTransformPoint(world) : world;
    tweenPosition(pot, local, seconds);
}
}  // namespace

void Level070Paint::onStart() { startPos = object().position(); }

void Level070Paint::hidePaint() {
    const std::string& name = object().name();
    // The pot keeps its own z, so only x and y change in the world. Yellow and green share one
    // target.
    const float z = object().position().z;
    if (name == "red") tweenToWorld(object(), {-3, -1, z}, kHideSeconds);
    else if (name == "blue") tweenToWorld(object(), {3, -1, z}, kHideSeconds);
    else if (name == "yellow" || name == "green") tweenToWorld(object(), {0, -4, z}, kHideSeconds);
    else logError("Level070Paint: no place to send the pot " + object().path());
}

void Level070Paint::showPaint() { tweenToWorld(object(), startPos, kShowSeconds); }

void Level070Paint::describe(TypeBuilder<Level070Paint>& t) {
    t.method("hidePaint", &Level070Paint::hidePaint).method("showPaint", &Level070Paint::showPaint);
}

KH_COMPONENT(Level070Paint)

}  // namespace kh
