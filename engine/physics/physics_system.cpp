#include "engine/physics/physics_system.h"

#include <algorithm>
#include <cmath>

#include "engine/input/screen_mapping.h"
#include "engine/physics/collider.h"
#include "engine/physics/constant_force.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/camera_view.h"

namespace kh {
namespace {

// Write-back tolerances: a body that has not moved keeps its object untouched.
constexpr float kPositionSlack = 1e-5f;
constexpr float kAngleSlackDeg = 1e-3f;

BodyKind kindOf(BodyType type) {
    switch (type) {
        case BodyType::Static: return BodyKind::Static;
        case BodyType::Kinematic: return BodyKind::Kinematic;
        case BodyType::Dynamic: break;
    }
    return BodyKind::Dynamic;
}

bool sameBody(const BodyDef& a, const BodyDef& b) {
    return a.kind == b.kind && a.gravityScale == b.gravityScale && a.mass == b.mass &&
           a.linearDamping == b.linearDamping && a.angularDamping == b.angularDamping &&
           a.fixedRotation == b.fixedRotation;
}

// Whether the world's copy of a collider matches the component's settings (the enabled flag
// aside); `ignoreBoxPlacement` leaves out a box's size and offset.
bool sameSettings(const ColliderDef& a, const ColliderDef& b, bool ignoreBoxPlacement = false) {
    if (a.shape != b.shape || a.isTrigger != b.isTrigger || a.density != b.density || a.friction != b.friction ||
        a.bounciness != b.bounciness)
        return false;
    if (ignoreBoxPlacement) return true;
    return a.size == b.size && a.radius == b.radius && a.points == b.points && a.offset == b.offset;
}

bool sameOptionalBody(const std::optional<BodyDef>& a, const std::optional<BodyDef>& b) {
    if (a.has_value() != b.has_value()) return false;
    return !a || sameBody(*a, *b);
}

// The 2D placement of an object as it is drawn: centre, depth, turn and signed scale.
Pose2D poseOf(const SceneObject& object) {
    const Affine& m = object.worldMatrix();
    return Pose2D::fromAxes({m.m[0][0], m.m[0][1]}, {m.m[1][0], m.m[1][1]}, m.t);
}

float angleGap(float a, float b) {
    float d = std::fmod(std::abs(a - b), 360.0f);
    return std::min(d, 360.0f - d);
}

const char* messageFor(ContactKind kind) {
    switch (kind) {
        case ContactKind::TriggerEnter: return "OnTriggerEnter";
        case ContactKind::TriggerStay: return "OnTriggerStay";
        case ContactKind::TriggerExit: return "OnTriggerExit";
        case ContactKind::CollisionEnter: return "OnCollisionEnter";
        case ContactKind::CollisionStay: return "OnCollisionStay";
        case ContactKind::CollisionExit: break;
    }
    return "OnCollisionExit";
}

bool isTriggerKind(ContactKind kind) {
    return kind == ContactKind::TriggerEnter || kind == ContactKind::TriggerStay || kind == ContactKind::TriggerExit;
}

bool isExitKind(ContactKind kind) { return kind == ContactKind::TriggerExit || kind == ContactKind::CollisionExit; }

// Objects that take contact notices: alive, not about to be destroyed, active.
bool receives(const SceneObject* o) { return o && !o->destroyed() && o->activeInHierarchy(); }

// The camera of the interface layer when it is not the main camera (its points map differently).
Camera* interfaceCamera(Game& game) {
    Camera* camera = Camera::forLayer(game, kInterfaceLayer);
    return camera && camera != Camera::main(game) ? camera : nullptr;
}

}  // namespace

// --- notices from the components ------------------------------------------------------------

void PhysicsSystem::colliderEnabledChanged(Collider& c) {
    game_ = &c.game();
    if (!c.system_) {
        if (!c.isActiveAndEnabled() || c.destroyed() || c.object().destroyed()) return;
        Owner& owner = track(c.object());
        const ColliderId id = world_.addCollider(c.object().id().key(), c.def());
        if (id == 0) {  // refused (the world logged why)
            if (owner.colliders.empty() && !owner.body) releaseOwner(c.object().id().key());
            return;
        }
        c.id_ = id;
        c.system_ = this;
        colliders_[id] = &c;
        owner.colliders.push_back(&c);
        refreshColliders(owner);
        return;
    }
    auto it = owners_.find(c.object().id().key());
    if (it == owners_.end()) return;
    if (c.object().transformVersion() != it->second.pushedVersion && c.object().activeInHierarchy())
        pushPose(it->second, c.object());
    refreshColliders(it->second);
}

void PhysicsSystem::colliderShapeChanged(Collider& c) {
    if (c.system_ != this) return;
    const ColliderDef* held = world_.colliderSettings(c.id_);
    if (!held) return;
    const ColliderDef def = c.def();
    if (sameSettings(*held, def)) return;
    if (def.shape == ColliderShape::Box && held->shape == ColliderShape::Box && sameSettings(*held, def, true)) {
        world_.setBoxSize(c.id_, def.size, def.offset);  // the common case: an item shrinks its box
        return;
    }
    // Anything else is replaced whole; between two steps this gives no contact events.
    const uint64_t key = c.object().id().key();
    ColliderDef replacement = def;
    replacement.enabled = held->enabled;   // before the removal frees what `held` points at
    world_.removeCollider(c.id_);
    colliders_.erase(c.id_);
    c.id_ = world_.addCollider(key, replacement);
    if (c.id_ != 0) {
        colliders_[c.id_] = &c;
        return;
    }
    c.system_ = nullptr;  // the new shape was refused (the world logged why): out of the world
    if (auto it = owners_.find(key); it != owners_.end()) std::erase(it->second.colliders, &c);
}

void PhysicsSystem::colliderDestroyed(Collider& c) {
    if (c.system_ != this) return;
    world_.removeCollider(c.id_);
    colliders_.erase(c.id_);
    c.id_ = 0;
    c.system_ = nullptr;
    const uint64_t key = c.object().id().key();
    auto it = owners_.find(key);
    if (it == owners_.end()) return;
    std::erase(it->second.colliders, &c);
    // A destroyed object is released by objectDestroyed, which also tells its partners.
    if (it->second.colliders.empty() && !it->second.body && !c.object().destroyed()) releaseOwner(key);
}

void PhysicsSystem::bodyChanged(Rigidbody& b) {
    game_ = &b.game();
    if (!b.inWorld_ && (!b.isActiveAndEnabled() || b.destroyed() || b.object().destroyed())) return;
    Owner& owner = track(b.object());
    owner.body = &b;
    b.inWorld_ = true;
    if (b.object().transformVersion() != owner.pushedVersion && b.object().activeInHierarchy())
        pushPose(owner, b.object());
    applyBody(b.object().id().key(), owner);
    refreshColliders(owner);
}

void PhysicsSystem::bodyDestroyed(Rigidbody& b) {
    b.inWorld_ = false;
    const uint64_t key = b.object().id().key();
    auto it = owners_.find(key);
    if (it == owners_.end() || it->second.body != &b) return;
    it->second.body = nullptr;
    applyBody(key, it->second);
    refreshColliders(it->second);
    if (it->second.colliders.empty() && !b.object().destroyed()) releaseOwner(key);
}

// --- owners ---------------------------------------------------------------------------------

PhysicsSystem::Owner& PhysicsSystem::track(SceneObject& object) {
    const uint64_t key = object.id().key();
    auto [it, added] = owners_.try_emplace(key);
    if (added) {
        it->second.object = object.id();
        pushPose(it->second, object);  // the first placement: where the scene put it
    }
    return it->second;
}

void PhysicsSystem::pushPose(Owner& owner, SceneObject& object) {
    const Pose2D pose = poseOf(object);
    world_.setOwnerTransform(owner.object.key(), pose.center, pose.angleDeg, pose.scale, pose.z);
    owner.pushedVersion = object.transformVersion();
}

void PhysicsSystem::pushMovedPoses(Game& game) {
    if (posesCheckedIn_ == &game && posesCheckedAt_ == game.transformEpoch() && !inactiveMoved_) return;
    inactiveMoved_ = false;
    for (auto& [key, owner] : owners_) {
        SceneObject* object = game.resolve(owner.object);
        if (!object) continue;
        const bool moved = object->transformVersion() != owner.pushedVersion;
        if (object->destroyed() || !object->activeInHierarchy()) {
            inactiveMoved_ = inactiveMoved_ || moved;  // pushed once it is active again
            continue;
        }
        if (moved) pushPose(owner, *object);
    }
    posesCheckedIn_ = &game;
    posesCheckedAt_ = game.transformEpoch();
}

bool PhysicsSystem::colliderWanted(const Owner& owner, const Collider& c) const {
    if (!c.isActiveAndEnabled() || c.destroyed() || c.object().destroyed()) return false;
    // An unsimulated body takes its object's colliders out of the world with it.
    const Rigidbody* body = owner.body;
    return !(body && body->isActiveAndEnabled() && !body->destroyed() && !body->simulated);
}

void PhysicsSystem::refreshColliders(Owner& owner) {
    // Settings written as fields since the last look take effect now (over a copy when one has
    // changed: a refused new shape drops the collider from the list).
    const bool changed = std::any_of(owner.colliders.begin(), owner.colliders.end(), [this](const Collider* c) {
        const ColliderDef* held = c->system_ == this ? world_.colliderSettings(c->id_) : nullptr;
        if (!held) return false;
        const std::optional<bool> same = c->sameSettingsAs(*held);
        return same ? !*same : !sameSettings(*held, c->def());
    });
    if (changed)
        for (Collider* c : std::vector<Collider*>(owner.colliders)) colliderShapeChanged(*c);
    for (Collider* c : owner.colliders) world_.setColliderEnabled(c->id_, colliderWanted(owner, *c));
}

void PhysicsSystem::applyBody(uint64_t key, Owner& owner) {
    std::optional<BodyDef> wanted;
    if (const Rigidbody* b = owner.body;
        b && b->isActiveAndEnabled() && !b->destroyed() && !b->object().destroyed() && b->simulated) {
        BodyDef def;
        def.kind = kindOf(b->bodyType);
        def.gravityScale = b->gravityScale;
        def.mass = b->mass;
        def.linearDamping = b->linearDamping;
        def.angularDamping = b->angularDamping;
        def.fixedRotation = b->fixedRotation;
        wanted = def;
    }
    if (sameOptionalBody(wanted, owner.appliedBody)) return;
    const bool wasDynamic = owner.appliedBody && owner.appliedBody->kind == BodyKind::Dynamic;
    if (wanted) {
        world_.setBody(key, *wanted);
        // An item picked up from the scene must not drift on with the speed it had while falling.
        if (wasDynamic && wanted->kind == BodyKind::Kinematic) {
            world_.setVelocity(key, {});
            world_.setAngularVelocity(key, 0);
        }
    } else {
        world_.removeBody(key);
    }
    owner.appliedBody = wanted;
}

void PhysicsSystem::releaseOwner(uint64_t key) {
    auto it = owners_.find(key);
    if (it == owners_.end()) return;
    for (Collider* c : it->second.colliders) {
        colliders_.erase(c->id_);
        c->id_ = 0;
        c->system_ = nullptr;
    }
    if (it->second.body) it->second.body->inWorld_ = false;
    world_.removeOwner(key);
    owners_.erase(it);
}

void PhysicsSystem::adoptExisting(Game& game) {
    if (adopted_) return;
    adopted_ = true;
    for (Collider* c : game.findComponents<Collider>())
        if (!c->system_ && c->isActiveAndEnabled()) colliderEnabledChanged(*c);
    for (Rigidbody* b : game.findComponents<Rigidbody>())
        if (!b->inWorld_ && b->isActiveAndEnabled()) bodyChanged(*b);
}

// --- the step -------------------------------------------------------------------------------

void PhysicsSystem::beginFrame(Game& game) {
    game_ = &game;
    quietTeardown_ = false;
    pickedThisFrame_ = false;
}

void PhysicsSystem::physicsStep(Game& game, float dt) {
    game_ = &game;
    quietTeardown_ = false;
    adoptExisting(game);

    // Objects marked for destruction leave the world now, so their partners get the exit in
    // this step while the object still exists.
    std::vector<uint64_t> leaving;
    for (const auto& [key, owner] : owners_) {
        const SceneObject* object = game.resolve(owner.object);
        if (!object || object->destroyed()) leaving.push_back(key);
    }
    for (uint64_t key : leaving) releaseOwner(key);

    for (auto& [key, owner] : owners_) {
        applyBody(key, owner);  // settings changed as fields
        refreshColliders(owner);
        if (!owner.appliedBody) continue;
        Vec2 constant;
        if (const SceneObject* object = game.resolve(owner.object))
            for (const ConstantForce* f : object->getAll<ConstantForce>())
                if (f->isActiveAndEnabled()) constant += f->force;
        world_.setConstantForce(key, constant);
        if (owner.body) {
            const Vec2 pending = owner.body->takePendingForce();
            if (pending != Vec2{}) world_.applyImpulse(key, pending * dt);
        }
    }
    pushMovedPoses(game);
    world_.step(dt);
    writeBackPoses(game);
    deliverEvents(game);
}

void PhysicsSystem::writeBackPoses(Game& game) {
    for (auto& [key, owner] : owners_) {
        if (!owner.appliedBody || owner.appliedBody->kind == BodyKind::Static) continue;
        SceneObject* object = game.resolve(owner.object);
        if (!object || object->destroyed() || !object->activeInHierarchy()) continue;
        const std::optional<OwnerPose> pose = world_.ownerPose(key);
        if (!pose) continue;
        const Vec3 position = object->position();
        if (std::abs(position.x - pose->position.x) > kPositionSlack ||
            std::abs(position.y - pose->position.y) > kPositionSlack)
            object->setPosition({pose->position.x, pose->position.y, position.z});
        const Vec3 rotation = object->rotation();
        if (angleGap(poseOf(*object).angleDeg, pose->angleDeg) > kAngleSlackDeg)
            object->setRotation({rotation.x, rotation.y, pose->angleDeg});
        // The body's own motion is no move by the game: nothing to push back next step.
        owner.pushedVersion = object->transformVersion();
    }
}

void PhysicsSystem::deliverEvents(Game& game) {
    struct Notice {
        ObjectId a, b;
        const char* message;
    };
    world_.takeEventsInto(stepEvents_);
    if (stepEvents_.empty()) return;
    std::vector<Notice> notices;
    notices.reserve(stepEvents_.size());
    for (const ContactEvent& e : stepEvents_) {
        // A stay follows the pair's enter, which opened it.
        const OpenPair pair{isTriggerKind(e.kind), e.a, e.b};
        if (isExitKind(e.kind))
            openPairs_.erase(pair);
        else if (e.kind == ContactKind::TriggerEnter || e.kind == ContactKind::CollisionEnter)
            openPairs_.insert(pair);
        // An object freed in the meantime has already told its partners (objectDestroyed).
        const ObjectId a = ObjectId::fromKey(e.a), b = ObjectId::fromKey(e.b);
        if (game.resolve(a) && game.resolve(b)) notices.push_back({a, b, messageFor(e.kind)});
    }
    // Receivers run only now, after the step: they may move, deactivate or destroy objects.
    for (const Notice& n : notices) {
        SceneObject* a = game.resolve(n.a);
        SceneObject* b = game.resolve(n.b);
        if (!a || !b) continue;
        if (receives(a)) a->sendMessage(n.message, b);
        if (receives(b)) b->sendMessage(n.message, a);
    }
}

// --- scene changes and destruction ------------------------------------------------------------

void PhysicsSystem::sceneUnloading(Game& game) {
    game_ = &game;
    quietTeardown_ = true;  // the whole scene goes: nobody is told of the contacts it ends
}

void PhysicsSystem::objectDestroyed(Game& game, SceneObject& object) {
    endPairsOf(game, object);
    releaseOwner(object.id().key());
}

void PhysicsSystem::endPairsOf(Game& game, SceneObject& dying) {
    const uint64_t key = dying.id().key();
    std::vector<std::pair<ObjectId, const char*>> partners;
    for (auto it = openPairs_.begin(); it != openPairs_.end();) {
        const auto& [trigger, a, b] = *it;
        if (a != key && b != key) {
            ++it;
            continue;
        }
        partners.push_back({ObjectId::fromKey(a == key ? b : a), trigger ? "OnTriggerExit" : "OnCollisionExit"});
        it = openPairs_.erase(it);
    }
    if (quietTeardown_) return;
    for (const auto& [id, message] : partners)
        if (SceneObject* partner = game.resolve(id); receives(partner)) partner->sendMessage(message, &dying);
}

// --- ray tests ------------------------------------------------------------------------------

SceneObject* PhysicsSystem::hitAt(Game& game, Vec2 worldPoint, std::optional<Vec2> interfacePoint) {
    adoptExisting(game);
    // Fields written directly since the last look take effect once a frame, not on every pick
    // (the setters tell the world at once); moves are pushed on every pick.
    if (!pickedThisFrame_) {
        for (auto& [key, owner] : owners_) refreshColliders(owner);
        pickedThisFrame_ = true;
    }
    pushMovedPoses(game);  // a tap in the frame of a move must find the new place

    auto first = [&](Vec2 point, auto accept) -> SceneObject* {
        world_.pickInto(point, pickHits_);
        for (const PickHit& hit : pickHits_) {
            SceneObject* object = game.resolve(ObjectId::fromKey(hit.owner));
            if (!object || object->destroyed() || !object->activeInHierarchy() || !accept(*object)) continue;
            auto c = colliders_.find(hit.collider);
            if (c == colliders_.end() || !c->second->isActiveAndEnabled()) continue;
            return object;
        }
        return nullptr;
    };
    if (!interfacePoint) return first(worldPoint, [](const SceneObject&) { return true; });
    // The interface is drawn over the world, so its objects are found first.
    if (SceneObject* o = first(*interfacePoint, [](const SceneObject& x) { return x.layer() == kInterfaceLayer; }))
        return o;
    return first(worldPoint, [](const SceneObject& x) { return x.layer() != kInterfaceLayer; });
}

SceneObject* PhysicsSystem::hitScreen(Vec2 screenPx) {
    Game* game = gameOf();
    if (!game) return nullptr;
    // The bottom strip (the advert banner) covers no part of the scene.
    if (inBottomStrip(*game, screenPx)) return nullptr;
    const ScreenMapping* mapping = game->service<ScreenMapping>();
    // Without a main camera's mapping, screen pixels are taken as world units.
    const Vec2 worldPoint = mapping && mapping->screenToWorld ? mapping->screenToWorld(screenPx).xy() : screenPx;
    std::optional<Vec2> interfacePoint;
    if (Camera* iface = interfaceCamera(*game)) interfacePoint = iface->screenToWorld(screenPx).xy();
    return hitAt(*game, worldPoint, interfacePoint);
}

SceneObject* PhysicsSystem::hitWorld(Vec2 world) {
    Game* game = gameOf();
    if (!game) return nullptr;
    // A world point is where the main camera shows it; interface objects lie under that same
    // screen point in the interface camera's units.
    std::optional<Vec2> interfacePoint;
    const ScreenMapping* mapping = game->service<ScreenMapping>();
    if (Camera* iface = interfaceCamera(*game); iface && mapping && mapping->worldToScreen)
        interfacePoint = iface->screenToWorld(mapping->worldToScreen(Vec3(world, 0))).xy();
    return hitAt(*game, world, interfacePoint);
}

SceneObject* PhysicsSystem::hitWithout(SceneObject* through, const std::function<SceneObject*()>& test) {
    if (!through) return test();
    std::vector<std::pair<Collider*, bool>> saved;
    for (Collider* c : through->getAll<Collider>()) saved.push_back({c, c->enabled()});
    for (auto& [c, was] : saved) c->setEnabled(false);
    SceneObject* found = test();
    for (auto& [c, was] : saved) c->setEnabled(was);
    return found;
}

SceneObject* PhysicsSystem::hitThroughObject(Vec2 screenPx, SceneObject* through) {
    return hitWithout(through, [&] { return hitScreen(screenPx); });
}

SceneObject* PhysicsSystem::hitWorldThroughObject(Vec2 world, SceneObject* through) {
    return hitWithout(through, [&] { return hitWorld(world); });
}

}  // namespace kh
