/*
 * Takes a ball into the rack: marks it, cuts it off from collisions and the finger, moves it to
 * this place and switches the place off. After that the controller is told, so it can look for
 * places still active.
 */
#include "game/levels/Level012/level012_core_collider.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/circle_collider.h"
#include "engine/tween/tweens.h"
#include "game/interaction/drag_listener.h"
#include "game/levels/Level012/level012_controller.h"
#include "game/levels/Level012/level012_core.h"

namespace kh {

void Level012CoreCollider::OnTriggerEnter(SceneObject* other) {
    if (!other || other->name().find("cor") == std::string::npos) return;
    auto* ball = other->get<Level012Core>();
    // isCollision keeps a ball that touches two places from filling both.
    if (!ball || ball->isCollision) return;
    ball->isCollision = true;
    if (auto* circle = other->get<CircleCollider>()) circle->setColliderEnabled(false);
    // The finger may still be down: the ball stays in the rack instead of following it on.
    if (auto* drag = other->get<DragListener>()) drag->isTouch = false;
    const Vec3 place = object().localPosition();
    tweenPosition(*other, {place.x, place.y, 0}, 0.1f);
    // Must come before isObjectsToPos, which takes an active place as an empty one.
    object().setActive(false);
    if (ball->controller) ball->controller->isObjectsToPos();
    playSoundOf(other);
}

void Level012CoreCollider::describe(TypeBuilder<Level012CoreCollider>& t) {
    t.message("OnTriggerEnter", &Level012CoreCollider::OnTriggerEnter);
}

KH_COMPONENT(Level012CoreCollider)

}  // namespace kh
