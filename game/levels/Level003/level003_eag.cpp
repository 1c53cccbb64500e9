/*
 * Decides on release whether the dragged egg breaks, and swaps it for its shell and the key. The
 * release height is read before the fall starts, and the break is timed to the landing.
 */
#include "game/levels/Level003/level003_eag.h"

#include "engine/physics/collider.h"
#include "engine/tween/tweens.h"

namespace kh {

void Level003Eag::onCreate() { startPos = object().position(); }

void Level003Eag::OnTouchUp(Vec2) {
    Vec3 p = object().position();
    if (p.y > 0) {
        // One break per fall, however quickly the egg is let go twice.
        cancelInvoke(&Level003Eag::breakAnEag);
        // The delay matches the 0.5 s fall below, so the egg breaks on landing. A release at
        // exactly y = 0 does not break it.
        invoke(&Level003Eag::breakAnEag, 0.5f);
    }
    tweenPosition(object(), {p.x, startPos.y, -1}, 0.5f);
}

void Level003Eag::breakAnEag() {
    if (auto* collider = object().get<Collider>()) collider->setColliderEnabled(false);
    Vec3 p = object().position();
    if (SceneObject* shell = egg.get()) {
        shell->setParent(game().find("Items"));
        Vec3 s = shell->position();
        // Shell and key part around the landing point: an egg at x = 1 puts the shell at 1.3 and
        // the key at 0.4.
        tweenPosition(*shell, {p.x + 0.3f, p.y, s.z}, 0.1f);
        tweenRotation(*shell, {0, 0, 180}, 0.1f);
    }
    if (SceneObject* k = key.get()) {
        k->setPosition({p.x - 0.6f, p.y, k->position().z});
        k->setActive(true);
    }
}

void Level003Eag::describe(TypeBuilder<Level003Eag>& t) {
    t.field("egg", &Level003Eag::egg).field("key", &Level003Eag::key);
    t.method("breakAnEag", &Level003Eag::breakAnEag);
    t.message("OnTouchUp", &Level003Eag::OnTouchUp);
}

KH_COMPONENT(Level003Eag)

}  // namespace kh
