/*
 * Forwards a collider's changes and life events to the PhysicsSystem, which keeps the world's copy
 * in step.
 */
#include "engine/physics/collider.h"

#include "engine/physics/physics_system.h"

namespace kh {

void Collider::setOffset(Vec2 o) {
    offset = o;
    shapeChanged();
}

ColliderDef Collider::baseDef(ColliderShape shape) const {
    ColliderDef d;
    d.shape = shape;
    d.offset = offset;
    d.isTrigger = isTrigger;
    d.density = density;
    d.friction = friction;
    d.bounciness = bounciness;
    return d;
}

void Collider::setTrigger(bool on) {
    isTrigger = on;
    shapeChanged();
}

void Collider::shapeChanged() {
    // Outside a world there is nothing to update: the fields keep the change, and def() carries it
    // in on entry.
    if (system_) system_->colliderShapeChanged(*this);
}

void Collider::onEnable() {
    // Asks the game, because system_ stays null until the system has accepted this collider.
    if (auto* system = game().subsystem<PhysicsSystem>()) system->colliderEnabledChanged(*this);
}

void Collider::onDisable() {
    if (system_) system_->colliderEnabledChanged(*this);
}

void Collider::onDestroy() {
    if (system_) system_->colliderDestroyed(*this);
}

}  // namespace kh
