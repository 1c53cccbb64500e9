/*
 * Keeps a body's settings and passes changes on to the PhysicsSystem, keyed by the object's id.
 * Velocities are read from and written to the physics world directly, setting changes only
 * announce the body through bodyChanged, and forces wait in pendingForce_ until they are taken.
 * inWorld_ gates these calls except the one in onEnable.
 */
#include "engine/physics/rigidbody.h"

#include <cmath>

#include "engine/physics/physics_system.h"

namespace kh {

void Rigidbody::describe(TypeBuilder<Rigidbody>& t) {
    t.field("bodyType", &Rigidbody::bodyType)
        .field("gravityScale", &Rigidbody::gravityScale)
        .field("mass", &Rigidbody::mass)
        .field("linearDamping", &Rigidbody::linearDamping)
        .field("angularDamping", &Rigidbody::angularDamping)
        .field("fixedRotation", &Rigidbody::fixedRotation)
        .field("simulated", &Rigidbody::simulated);
    t.method("makeDynamic", &Rigidbody::makeDynamic)
        .method("makeKinematic", &Rigidbody::makeKinematic)
        .method("makeStatic", &Rigidbody::makeStatic)
        .method("stop", &Rigidbody::stop)
        .method("setVelocity", &Rigidbody::setVelocity)
        .method("addForce", &Rigidbody::addForce)
        .method("setAngularVelocity", &Rigidbody::setAngularVelocity)
        .method("setGravityScale", &Rigidbody::setGravityScale)
        .method("setSimulated", &Rigidbody::setSimulated);
}

Vec2 Rigidbody::velocity() const {
    auto* system = game().subsystem<PhysicsSystem>();
    return inWorld_ && system ? system->world().velocity(object().id().key()) : Vec2{};
}

void Rigidbody::setVelocity(Vec2 v) {
    if (auto* system = game().subsystem<PhysicsSystem>(); inWorld_ && system)
        system->world().setVelocity(object().id().key(), v);
}

void Rigidbody::addForce(Vec2 force) {
    // One NaN or infinity would stay in the sum through every later addition, so the whole force
    // is dropped if either part is bad.
    if (std::isfinite(force.x) && std::isfinite(force.y)) pendingForce_ += force;
}

void Rigidbody::setAngularVelocity(float degPerSecond) {
    if (auto* system = game().subsystem<PhysicsSystem>(); inWorld_ && system)
        system->world().setAngularVelocity(object().id().key(), degPerSecond);
}

void Rigidbody::setBodyType(BodyType type) {
    bodyType = type;
    settingsChanged();
}

void Rigidbody::setGravityScale(float scale) {
    gravityScale = scale;
    settingsChanged();
}

void Rigidbody::setSimulated(bool on) {
    simulated = on;
    settingsChanged();
}

void Rigidbody::stop() {
    // Outside a world both velocity calls do nothing, but the gathered force is still cleared.
    setVelocity({});
    setAngularVelocity(0);
    pendingForce_ = {};
}

Vec2 Rigidbody::takePendingForce() {
    // Copied before clearing, so each gathered force is handed out once.
    Vec2 f = pendingForce_;
    pendingForce_ = {};
    return f;
}

void Rigidbody::settingsChanged() {
    if (auto* system = game().subsystem<PhysicsSystem>(); inWorld_ && system) system->bodyChanged(*this);
}

void Rigidbody::onEnable() {
    // No inWorld_ test here: a body that is not in the world yet must be announced too.
    if (auto* system = game().subsystem<PhysicsSystem>()) system->bodyChanged(*this);
}

void Rigidbody::onDisable() {
    if (auto* system = game().subsystem<PhysicsSystem>(); inWorld_ && system) system->bodyChanged(*this);
}

void Rigidbody::onDestroy() {
    if (auto* system = game().subsystem<PhysicsSystem>(); inWorld_ && system) system->bodyDestroyed(*this);
}

KH_COMPONENT(Rigidbody)

}  // namespace kh
