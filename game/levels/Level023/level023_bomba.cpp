/*
 * Lets the bomb slide home when released and makes it stick to the lock on contact. Everything
 * turns on startPos, the place a release returns to: touching the lock replaces it, so the same
 * release code then holds the bomb there.
 */
#include "game/levels/Level023/level023_bomba.h"

#include "engine/tween/tweens.h"
#include "game/interaction/drag_listener.h"
#include "game/levels/level_kit.h"

namespace kh {

// startPos is a world position; the bomb lies at the scene's top level, where world and local
// agree.
void Level023Bomba::onStart() { startPos = object().position(); }

// Without this a slide still running would work against the finger.
void Level023Bomba::OnTouchDown(Vec2) { level::stopInPlace(object()); }

void Level023Bomba::OnTouchUp(Vec2) { level::backHome(object(), startPos, 1); }

void Level023Bomba::OnTriggerEnter(SceneObject* other) {
    if (!other || other->name() != "zamok") return;
    // Stored before the snap, so letting go afterwards leads to the lock too. A lock at (1, 2, 0)
    // puts the bomb at (1.1, 2.2, -0.5).
    startPos = other->position() + Vec3{0.1f, 0.2f, -0.5f};
    tweenPosition(object(), startPos, 0.2f);
    if (auto* drag = object().get<DragListener>())
        drag->isTouch = false;
    else
        logError("Level023Bomba: the bomb has no DragListener");
}

void Level023Bomba::describe(TypeBuilder<Level023Bomba>& t) {
    t.message("OnTouchDown", &Level023Bomba::OnTouchDown)
        .message("OnTouchUp", &Level023Bomba::OnTouchUp)
        .message("OnTriggerEnter", &Level023Bomba::OnTriggerEnter);
}

KH_COMPONENT(Level023Bomba)

}  // namespace kh
