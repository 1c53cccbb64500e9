/*
 * Turns each press into a shot: fire adds a hole at the pressed point, then fire2 makes the bang
 * and a 0.1 s flash. The controller calls fire2 alone when the key is hit, and clearHoles once the
 * key is down.
 */
#include "game/levels/Level006/level006_gun_collider.h"
#include "game/levels/level_kit.h"

#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/tween/tweens.h"

namespace kh {

void Level006GunCollider::OnTouchDown(Vec2 screenPos) { fire(screenPos); }

void Level006GunCollider::fire(Vec2 screenPos) {
    // The holes stay until the key has come down (they fade then), so they are never thinned
    // out here: the gun is only in hand for that one shot.
    Camera* camera = Camera::main(game());
    // Without a camera or a template the hole is skipped, but the shot still goes off.
    if (camera && hole) {
        Vec3 at = camera->screenToWorld(screenPos);
        // Holes lie on the z = 0 plane, whatever depth the camera conversion yields.
        at.z = 0;
        SceneObject* made = game().clone(*hole.get());
        made->setActive(true);
        made->setPosition(at);
        holes.emplace_back(made);
    }
    fire2();
}

void Level006GunCollider::fire2() {
    playSoundOf(&object());
    if (SceneObject* flash = level::childOf(gun.get(), "shot")) flash->setActive(true);
    invoke(&Level006GunCollider::hideShot, 0.1f);
}

void Level006GunCollider::hideShot() {
    if (SceneObject* flash = level::childOf(gun.get(), "shot")) flash->setActive(false);
}

void Level006GunCollider::clearHoles() {
    // Only the colour is tweened: the clones stay in the list, so holeCount does not drop.
    for (const ObjectRef& h : holes)
        if (SceneObject* o = h.get()) tweenColor(*o, {1, 1, 1, 0}, 1.5f);
}

void Level006GunCollider::describe(TypeBuilder<Level006GunCollider>& t) {
    t.field("hole", &Level006GunCollider::hole).required().field("gun", &Level006GunCollider::gun).required();
    t.state("holeCount", &Level006GunCollider::holeCount);
    t.method("fire2", &Level006GunCollider::fire2)
        .method("hideShot", &Level006GunCollider::hideShot)
        .method("clearHoles", &Level006GunCollider::clearHoles);
    t.message("OnTouchDown", &Level006GunCollider::OnTouchDown);
}

KH_COMPONENT(Level006GunCollider)

}  // namespace kh
