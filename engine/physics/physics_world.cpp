/*
 * Wraps a Box2D world behind owners and colliders that callers name by number. An owner gets one
 * b2Body, static until setBody gives it a kind, and its enabled colliders become fixtures on that
 * body; triggers of owners without a body are kept outside Box2D as loose shapes. A step applies
 * constant forces, runs Box2D, lists the owner pairs that touch or overlap, and compares them with
 * the previous step's lists to make enter, stay and exit events, which wait until taken. Whatever
 * adds or destroys shapes must raise fixtureGeneration_, because the trigger sweep keeps raw
 * pointers to them between steps.
 */
#include "engine/physics/physics_world.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <box2d/box2d.h>

#include "engine/core/log.h"
#include "engine/physics/physics_shapes.h"

namespace kh {
namespace {

// Passed to b2World::Step. More iterations make contacts and stacks stiffer, at more cost per
// step.
constexpr int32 kVelocityIterations = 8;
constexpr int32 kPositionIterations = 3;

// False for NaN and for both infinities. Callers' values are tested before they reach a body,
// where one NaN would spread through the solver to whatever it touches.
bool finite(float v) { return std::isfinite(v); }
bool finite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

// Reasons a definition cannot be used, or empty when it can.
std::string invalidReason(const ColliderDef& def) {
    if (!finite(def.size) || !finite(def.radius) || !finite(def.offset)) return "non-finite size, radius or offset";
    for (Vec2 p : def.points)
        if (!finite(p)) return "non-finite polygon point";
    // The finite test is needed besides the comparison: NaN < 0 is false, so the comparison alone
    // would let NaN through.
    if (!finite(def.density) || def.density < 0) return "density must be finite and >= 0";
    if (!finite(def.friction) || def.friction < 0) return "friction must be finite and >= 0";
    if (!finite(def.bounciness) || def.bounciness < 0) return "bounciness must be finite and >= 0";
    return {};
}

// Static is also the result for a value outside the three kinds.
b2BodyType toB2(BodyKind kind) {
    switch (kind) {
        case BodyKind::Kinematic: return b2_kinematicBody;
        case BodyKind::Dynamic: return b2_dynamicBody;
        case BodyKind::Static: break;
    }
    return b2_staticBody;
}

// Reads back the collider id that rebuildFixtures stored in the fixture's user data. It is an id
// and not a pointer, so findCollider can still answer null for it.
ColliderId colliderOf(const b2Fixture* fixture) {
    // Box2D 2.4 offers the user data only through a non-const accessor.
    return static_cast<ColliderId>(const_cast<b2Fixture*>(fixture)->GetUserData().pointer);
}

// Triggers are tested by the world itself; Box2D handles only solid pairs.
class SolidOnlyFilter : public b2ContactFilter {
public:
    // With sensors refused here, a trigger fixture never gets a b2Contact. It still counts towards
    // a body's mass and is still found by QueryAABB, which is why triggers on bodies are fixtures
    // at all.
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        return !a->IsSensor() && !b->IsSensor() && b2ContactFilter::ShouldCollide(a, b);
    }
};

// Calls `visit` for every fixture whose broad-phase box meets `box`.
template <class Visit>
void forFixturesIn(const b2World& world, const b2AABB& box, Visit visit) {
    struct Callback : b2QueryCallback {
        Visit& visit;
        explicit Callback(Visit& v) : visit(v) {}
        bool ReportFixture(b2Fixture* fixture) override {
            visit(fixture);
            // True tells Box2D to go on with the query; false would end it at the first fixture.
            return true;
        }
    } callback(visit);
    // The broad phase keeps its boxes larger than the shapes, so a visited fixture may lie clear
    // of the box. Visitors must make their own exact test.
    world.QueryAABB(&callback, box);
}

// Box2D does not wake a sleeping body when what it rests on moves or goes away.
void wakeTouching(b2Body& body) {
    // Follows the body's contact edges, so it has to run before the body is moved or its fixtures
    // are destroyed: destroying a fixture removes its contacts, and the neighbours could no longer
    // be reached.
    for (b2ContactEdge* edge = body.GetContactList(); edge; edge = edge->next) edge->other->SetAwake(true);
}

b2AABB shapeBoxOn(const b2Shape& shape, const b2Body& body) {
    b2AABB box;
    // Child index 0 is enough because polygons and circles have a single child. For a polygon the
    // box includes Box2D's skin.
    shape.ComputeAABB(&box, body.GetTransform(), 0);
    return box;
}

// Calls `visit` for every piece of a shape set, in the order fixtures are made of them.
template <class Visit>
void forPieces(const PhysicsShapeSet& shapes, Visit visit) {
    for (const b2PolygonShape& polygon : shapes.polygons) visit(static_cast<const b2Shape&>(polygon));
    for (const b2CircleShape& circle : shapes.circles) visit(static_cast<const b2Shape&>(circle));
}

}  // namespace

PhysicsWorld::PhysicsWorld()
    : filter_(std::make_unique<SolidOnlyFilter>()), world_(std::make_unique<b2World>(b2Vec2(0, -9.81f))) {
    // Box2D keeps only the raw pointer, so filter_ must stay alive for as long as world_ makes
    // contacts.
    world_->SetContactFilter(filter_.get());
    b2BodyDef def;
    def.type = b2_staticBody;
    // An owner-less body without fixtures. It can be given a transform without disturbing
    // anything; rebuildFixtures uses that when it makes a loose trigger.
    newContactsBody_ = world_->CreateBody(&def);
}

PhysicsWorld::~PhysicsWorld() = default;

// --- lookups -------------------------------------------------------------------------------

PhysicsWorld::Owner& PhysicsWorld::ownerFor(uint64_t key) {
    // Finds the owner or creates it with a static body at the origin. Colliders keep the returned
    // address in ownerData, so owners_ must be a container that does not move its elements when it
    // grows.
    auto it = owners_.find(key);
    if (it != owners_.end()) return it->second;
    Owner& owner = owners_[key];
    owner.key = key;
    // Creation order, not the key, decides which owner of a pair comes first and the order of
    // events. A key that is removed and added again gets a new number.
    owner.order = nextOwnerOrder_++;
    b2BodyDef def;
    def.type = b2_staticBody;
    owner.body = world_->CreateBody(&def);
    return owner;
}

const PhysicsWorld::Owner* PhysicsWorld::findOwner(uint64_t key) const {
    auto it = owners_.find(key);
    return it == owners_.end() ? nullptr : &it->second;
}

PhysicsWorld::Owner* PhysicsWorld::findOwner(uint64_t key) {
    auto it = owners_.find(key);
    return it == owners_.end() ? nullptr : &it->second;
}

PhysicsWorld::Collider* PhysicsWorld::findCollider(ColliderId id) {
    // Ids index the table directly. An id past its end and the id of a removed collider both give
    // null; ids are not handed out twice, so an old id cannot reach a newer collider.
    return id < colliderById_.size() ? colliderById_[id] : nullptr;
}

const PhysicsWorld::Collider* PhysicsWorld::findCollider(ColliderId id) const {
    return id < colliderById_.size() ? colliderById_[id] : nullptr;
}

PhysicsWorld::Owner* PhysicsWorld::bodyOwner(uint64_t key) {
    Owner* owner = findOwner(key);
    // An owner that only has colliders counts as having no body here, although it does have a
    // static b2Body underneath.
    return owner && owner->bodyDef ? owner : nullptr;
}

// --- colliders -----------------------------------------------------------------------------

ColliderId PhysicsWorld::addCollider(uint64_t ownerKey, const ColliderDef& def) {
    // Checked before ownerFor, so a refused collider does not leave an empty owner behind. The
    // caller gets 0 as the id.
    if (const std::string reason = invalidReason(def); !reason.empty()) {
        logLine("PhysicsWorld: collider refused: " + reason);
        return 0;
    }
    Owner& owner = ownerFor(ownerKey);
    const ColliderId id = nextColliderId_++;
    Collider& collider = colliders_[id];
    collider.id = id;
    collider.owner = ownerKey;
    collider.ownerData = &owner;
    collider.def = def;
    // Grows the table so that the id is a valid index: id 5 with five entries makes it six long.
    if (colliderById_.size() <= id) colliderById_.resize(size_t(id) + 1, nullptr);
    colliderById_[id] = &collider;
    owner.colliders.push_back(id);
    rebuildFixtures(collider);
    // Creating a fixture with a density makes Box2D compute the body's mass anew, so a mass set by
    // the owner has to be put back after fixtures change. The setters below do the same.
    applyMass(owner);
    return id;
}

bool PhysicsWorld::removeCollider(ColliderId id) {
    Collider* collider = findCollider(id);
    if (!collider) return false;
    // Must come first: it needs the collider's owner and takes the collider out of loose_, which
    // would otherwise keep a pointer to the erased element.
    destroyFixtures(*collider);
    if (Owner* owner = findOwner(collider->owner)) {
        std::erase(owner->colliders, id);
        applyMass(*owner);
    }
    colliderById_[id] = nullptr;
    colliders_.erase(id);
    return true;
}

bool PhysicsWorld::setColliderEnabled(ColliderId id, bool enabled) {
    Collider* collider = findCollider(id);
    if (!collider) return false;
    // An unchanged flag leaves the fixtures alone, so contacts are not torn down and sleeping
    // neighbours are not woken.
    if (collider->def.enabled == enabled) return true;
    collider->def.enabled = enabled;
    rebuildFixtures(*collider);
    applyMass(ownerFor(collider->owner));
    return true;
}

bool PhysicsWorld::colliderEnabled(ColliderId id) const {
    const Collider* collider = findCollider(id);
    return collider && collider->def.enabled;
}

// Refuses an id of another shape and non-finite values, leaving the old definition as it was. The
// rebuild replaces the fixtures, but contact pairs are kept per owner, so two owners that still
// touch at the next step get a stay and not a new enter.
bool PhysicsWorld::setBoxSize(ColliderId id, Vec2 size, Vec2 offset) {
    Collider* collider = findCollider(id);
    if (!collider || collider->def.shape != ColliderShape::Box || !finite(size) || !finite(offset)) return false;
    collider->def.size = size;
    collider->def.offset = offset;
    rebuildFixtures(*collider);
    applyMass(ownerFor(collider->owner));
    return true;
}

bool PhysicsWorld::setCircleRadius(ColliderId id, float radius) {
    Collider* collider = findCollider(id);
    if (!collider || collider->def.shape != ColliderShape::Circle || !finite(radius)) return false;
    collider->def.radius = radius;
    rebuildFixtures(*collider);
    applyMass(ownerFor(collider->owner));
    return true;
}

bool PhysicsWorld::setPolygon(ColliderId id, std::vector<Vec2> points) {
    Collider* collider = findCollider(id);
    if (!collider || collider->def.shape != ColliderShape::Polygon) return false;
    // One bad point refuses the whole list, and the old polygon stays. An empty list passes this
    // test.
    if (!std::all_of(points.begin(), points.end(), [](Vec2 p) { return finite(p); })) return false;
    collider->def.points = std::move(points);
    rebuildFixtures(*collider);
    applyMass(ownerFor(collider->owner));
    return true;
}

std::optional<ColliderDef> PhysicsWorld::colliderDef(ColliderId id) const {
    const Collider* collider = findCollider(id);
    if (!collider) return std::nullopt;
    return collider->def;
}

// Points at the live definition, without a copy: it shows later changes and dangles once the
// collider or its owner is removed. colliderDef gives a copy instead.
const ColliderDef* PhysicsWorld::colliderSettings(ColliderId id) const {
    const Collider* collider = findCollider(id);
    return collider ? &collider->def : nullptr;
}

// Does not raise fixtureGeneration_ itself, so each caller must do so, directly or through
// rebuildFixtures, before the next sweep reads the freed shapes.
void PhysicsWorld::dropLoose(Collider& collider) {
    if (!collider.loose) return;
    collider.loose.reset();
    std::erase(loose_, &collider);
}

// A collider has either loose shapes or fixtures, not both, so one branch is enough. With neither,
// nothing changes and the generation stays as it is.
void PhysicsWorld::destroyFixtures(Collider& collider) {
    if (collider.loose) {
        ++fixtureGeneration_;
        wakeTouching(*collider.ownerData->body);
        dropLoose(collider);
        return;
    }
    if (collider.fixtures.empty()) return;
    ++fixtureGeneration_;
    b2Body* body = findOwner(collider.owner)->body;
    // Before the loop, while the contacts that lead to the neighbours still exist.
    wakeTouching(*body);
    for (b2Fixture* fixture : collider.fixtures) body->DestroyFixture(fixture);
    collider.fixtures.clear();
}

// Turns the definition into shapes at the owner's current scale, so it must run again whenever the
// definition or the scale changes. A disabled collider ends up with no shapes, and therefore
// collides with nothing and is not picked.
void PhysicsWorld::rebuildFixtures(Collider& collider) {
    destroyFixtures(collider);
    if (!collider.def.enabled) return;
    const Owner& owner = ownerFor(collider.owner);
    const ColliderDef& def = collider.def;
    PhysicsShapeSet shapes;
    switch (def.shape) {
        case ColliderShape::Box: shapes = physicsBoxShape(def.size, def.offset, owner.scale); break;
        case ColliderShape::Circle: shapes = physicsCircleShape(def.radius, def.offset, owner.scale); break;
        case ColliderShape::Polygon: shapes = physicsPolygonShapes(def.points, def.offset, owner.scale); break;
    }
    // With no body there is no mass to count towards, so the trigger's shapes stay here. An owner
    // whose body is of the Static kind has a bodyDef and does get fixtures.
    if (def.isTrigger && !owner.bodyDef) {
        if (!shapes.empty()) {
            collider.loose = std::make_unique<PhysicsShapeSet>(std::move(shapes));
            // The farthest any piece reaches from the owner's origin, which lets pickInto skip
            // distant triggers. A 2 by 2 box without offset gives about 1.41; a circle of radius 1
            // centred at (3, 0) gives 3 + 1 = 4.
            collider.looseReach = 0;
            for (const b2PolygonShape& polygon : collider.loose->polygons)
                for (int32 i = 0; i < polygon.m_count; ++i)
                    collider.looseReach = std::max(collider.looseReach, polygon.m_vertices[i].Length());
            for (const b2CircleShape& circle : collider.loose->circles)
                collider.looseReach = std::max(collider.looseReach, circle.m_p.Length() + circle.m_radius);
            loose_.push_back(&collider);
            // The body stays where it is; the call is made because SetTransform has Box2D look for
            // new contacts at the next step, as creating a fixture would have done.
            newContactsBody_->SetTransform(b2Vec2(0, 0), 0);
        }
        // One counter serves two purposes: the new value marks the sweep's list as stale, and it
        // stamps the collider so that setBody can tell which trigger was made earlier.
        collider.made = ++fixtureGeneration_;
        return;
    }
    b2FixtureDef fixtureDef;
    fixtureDef.density = def.density;
    fixtureDef.friction = def.friction;
    fixtureDef.restitution = def.bounciness;
    fixtureDef.isSensor = def.isTrigger;
    fixtureDef.userData.pointer = collider.id;
    auto add = [&](const b2Shape& shape) {
        fixtureDef.shape = &shape;
        // CreateFixture clones the shape, so the local shape set may go away afterwards. The body
        // owns the fixture; the collider only keeps the pointer to destroy it later.
        collider.fixtures.push_back(owner.body->CreateFixture(&fixtureDef));
    };
    for (const b2PolygonShape& polygon : shapes.polygons) add(polygon);
    for (const b2CircleShape& circle : shapes.circles) add(circle);
    collider.made = ++fixtureGeneration_;
}

// Overrides the body's mass when the definition of a dynamic body gives one above 0; otherwise the
// mass is left as it is. Running it twice is harmless, since the second time the inertia is scaled
// by 1.
void PhysicsWorld::applyMass(Owner& owner) {
    if (!owner.bodyDef || owner.bodyDef->kind != BodyKind::Dynamic || owner.bodyDef->mass <= 0) return;
    b2MassData mass;
    owner.body->GetMassData(&mass);
    // Scaling the inertia with the mass keeps the shape's distribution of it.
    if (mass.mass > 0) mass.I *= owner.bodyDef->mass / mass.mass;
    // Shapes of mass 2 and inertia 0.5 with a wanted mass of 6 give inertia 0.5 * 6 / 2 = 1.5.
    // GetMassData and SetMassData both take the inertia about the body's origin, so a plain factor
    // is right for an off-centre body too.
    mass.mass = owner.bodyDef->mass;
    owner.body->SetMassData(&mass);
}

// --- owners --------------------------------------------------------------------------------

void PhysicsWorld::setOwnerTransform(uint64_t key, Vec2 position, float angleDeg, Vec2 scale, float z) {
    if (!finite(position) || !finite(angleDeg) || !finite(scale) || !finite(z)) {
        logLine("PhysicsWorld: non-finite transform ignored");
        return;
    }
    Owner& owner = ownerFor(key);
    // The first placement only says where the owner stands. A later change of position or angle
    // marks it as moved for good, which lets its triggers meet still ones; a change of scale or z
    // alone does not.
    if (owner.placements > 0 && (owner.position != position || owner.angleDeg != angleDeg)) owner.moved = true;
    ++owner.placements;
    owner.position = position;
    owner.angleDeg = angleDeg;
    owner.z = z;
    const b2Vec2 target{position.x, position.y};
    const float angle = degToRad(angleDeg);
    // Writing back the pose a body already has must not wake it or disturb its contacts.
    if (owner.body->GetPosition() != target || owner.body->GetAngle() != angle) {
        // Before SetTransform, so that what rested on the old place wakes and can fall.
        wakeTouching(*owner.body);
        owner.body->SetTransform(target, angle);
        // SetTransform does not wake the body itself.
        owner.body->SetAwake(true);
    }
    // Box2D has no scale on bodies; it is worked into the shapes, so a new scale means new
    // fixtures and then the mass again.
    if (owner.scale != scale) {
        owner.scale = scale;
        for (ColliderId id : owner.colliders) rebuildFixtures(colliders_.at(id));
        applyMass(owner);
    }
}

std::optional<OwnerPose> PhysicsWorld::ownerPose(uint64_t key) const {
    const Owner* owner = findOwner(key);
    if (!owner) return std::nullopt;
    const b2Vec2 p = owner->body->GetPosition();
    // The body's origin, not its centre of mass, with the angle back in degrees. Owners without a
    // body have a pose too.
    return OwnerPose{{p.x, p.y}, radToDeg(owner->body->GetAngle())};
}

// Makes no exit events itself. The last step's pairs hold keys and order numbers by value, so the
// next step still finds them missing and reports the exits.
void PhysicsWorld::removeOwner(uint64_t key) {
    Owner* owner = findOwner(key);
    if (!owner) return;
    for (ColliderId id : owner->colliders) {
        // Loose pointers and table entries go before the element they point to is erased.
        dropLoose(colliders_.at(id));
        colliderById_[id] = nullptr;
        colliders_.erase(id);
    }
    wakeTouching(*owner->body);
    world_->DestroyBody(owner->body);  // takes its fixtures along
    ++fixtureGeneration_;
    owners_.erase(key);
}

// --- bodies --------------------------------------------------------------------------------

void PhysicsWorld::setBody(uint64_t key, const BodyDef& def) {
    if (!finite(def.gravityScale) || !finite(def.mass) || !finite(def.linearDamping) || !finite(def.angularDamping)) {
        logLine("PhysicsWorld: body with non-finite settings refused");
        return;
    }
    Owner& owner = ownerFor(key);
    const bool hadBody = owner.bodyDef.has_value();
    // Set before the triggers are rebuilt, since rebuildFixtures looks at bodyDef to choose
    // between loose shapes and fixtures.
    owner.bodyDef = def;
    if (!hadBody) {
        // Its triggers join Box2D (a dynamic body's mass counts them), made in the order they
        // were, so its fixtures stand as they would had they been there all along.
        std::vector<Collider*> triggers;
        for (ColliderId id : owner.colliders)
            if (Collider& c = colliders_.at(id); c.loose) triggers.push_back(&c);
        std::sort(triggers.begin(), triggers.end(), [](const Collider* a, const Collider* b) { return a->made < b->made; });
        for (Collider* c : triggers) {
            dropLoose(*c);
            rebuildFixtures(*c);
        }
    }
    b2Body* body = owner.body;
    // Changing the type makes Box2D recompute the mass, and so does changing fixed rotation below.
    // That is why applyMass comes last.
    body->SetType(toB2(def.kind));
    body->SetGravityScale(def.gravityScale);
    // Negative damping would speed the body up, so -0.5 is applied as 0.
    body->SetLinearDamping(std::max(0.0f, def.linearDamping));
    body->SetAngularDamping(std::max(0.0f, def.angularDamping));
    body->SetFixedRotation(def.fixedRotation);
    body->SetAwake(true);
    applyMass(owner);
}

void PhysicsWorld::removeBody(uint64_t key) {
    Owner* owner = findOwner(key);
    if (!owner || !owner->bodyDef) return;
    // Trigger fixtures made for the body stay as they are; each becomes loose only at its next
    // rebuild. The static b2Body also stays, so the colliders keep their place in the world.
    owner->bodyDef.reset();
    owner->constantForce = {};
    owner->body->SetType(b2_staticBody);  // also zeroes its velocities
}

bool PhysicsWorld::hasBody(uint64_t key) const {
    const Owner* owner = findOwner(key);
    return owner && owner->bodyDef;
}

bool PhysicsWorld::setVelocity(uint64_t key, Vec2 v) {
    // Like the other setters for bodies, returns false for an unknown owner, one without a body,
    // or a non-finite value, and changes nothing then.
    Owner* owner = bodyOwner(key);
    if (!owner || !finite(v)) return false;
    owner->body->SetLinearVelocity({v.x, v.y});
    return true;
}

Vec2 PhysicsWorld::velocity(uint64_t key) const {
    const Owner* owner = findOwner(key);
    if (!owner || !owner->bodyDef) return {};
    const b2Vec2 v = owner->body->GetLinearVelocity();
    return {v.x, v.y};
}

bool PhysicsWorld::setAngularVelocity(uint64_t key, float degPerSecond) {
    Owner* owner = bodyOwner(key);
    if (!owner || !finite(degPerSecond)) return false;
    owner->body->SetAngularVelocity(degToRad(degPerSecond));
    return true;
}

bool PhysicsWorld::setConstantForce(uint64_t key, Vec2 force) {
    Owner* owner = bodyOwner(key);
    if (!owner || !finite(force)) return false;
    // Only stored here. Box2D clears forces after each step, so step applies it anew every time
    // until it is replaced or the body is removed.
    owner->constantForce = force;
    return true;
}

bool PhysicsWorld::applyImpulse(uint64_t key, Vec2 impulse) {
    Owner* owner = bodyOwner(key);
    if (!owner || !finite(impulse)) return false;
    // Changes the velocity at once by impulse / mass, so an impulse of 6 on a mass of 2 adds 3
    // units per second. Acting on the centre of mass, it causes no turning. The flag wakes a
    // sleeping body.
    owner->body->ApplyLinearImpulseToCenter({impulse.x, impulse.y}, true);
    return true;
}

void PhysicsWorld::setGravity(Vec2 g) {
    if (finite(g)) world_->SetGravity({g.x, g.y});
}

Vec2 PhysicsWorld::gravity() const {
    const b2Vec2 g = world_->GetGravity();
    return {g.x, g.y};
}

// --- stepping ------------------------------------------------------------------------------

void PhysicsWorld::step(float dt) {
    // Written as !(dt > 0) so that NaN is refused along with zero and negative values. A refused
    // step leaves the pairs and waiting events untouched.
    if (!(dt > 0) || !finite(dt)) return;
    // Must come before Step, which consumes the forces. The wake flag keeps a body with a constant
    // force from falling asleep.
    for (auto& [key, owner] : owners_)
        if (owner.constantForce != Vec2{}) owner.body->ApplyForceToCenter({owner.constantForce.x, owner.constantForce.y}, true);
    world_->Step(dt, kVelocityIterations, kPositionIterations);

    findCollisions(collisionsNow_);
    // Uses the poses the step has just produced.
    findTriggerOverlaps(triggersNow_);
    stepEvents_.clear();
    diffPairs(triggers_, triggersNow_, ContactKind::TriggerEnter, ContactKind::TriggerStay, ContactKind::TriggerExit,
              stepEvents_);
    diffPairs(collisions_, collisionsNow_, ContactKind::CollisionEnter, ContactKind::CollisionStay,
              ContactKind::CollisionExit, stepEvents_);
    // Orders by pair first, so both kinds of event between the same two owners stand together, and
    // then by the order of ContactKind. The result does not depend on how Box2D lists its
    // contacts.
    std::stable_sort(stepEvents_.begin(), stepEvents_.end(), [](const auto& x, const auto& y) {
        if (x.first != y.first) return x.first < y.first;
        return x.second.kind < y.second.kind;
    });
    // Appended, so events of several steps pile up in order until they are taken.
    for (const auto& [pair, event] : stepEvents_) events_.push_back(event);
    // The current lists become the previous ones. The old ones serve as buffers next time, and the
    // find methods clear them first.
    std::swap(collisions_, collisionsNow_);
    std::swap(triggers_, triggersNow_);
}

std::vector<ContactEvent> PhysicsWorld::takeEvents() {
    std::vector<ContactEvent> out;
    out.swap(events_);
    return out;
}

// Swaps buffers with the caller: the events go out and the caller's emptied vector takes their
// place, so both keep their capacity from step to step.
void PhysicsWorld::takeEventsInto(std::vector<ContactEvent>& events) {
    events.clear();
    events.swap(events_);
}

void PhysicsWorld::addPair(PairList& pairs, const Owner& a, const Owner& b) {
    // The owner created earlier goes first, so a pair has the same key whichever side found it:
    // orders 7 and 3 give (3, 7) either way. Callers must not pass one owner twice.
    if (a.order < b.order)
        pairs.push_back({PairKey{a.order, b.order}, a.key, b.key});
    else
        pairs.push_back({PairKey{b.order, a.order}, b.key, a.key});
}

void PhysicsWorld::sortPairs(PairList& pairs) {
    std::sort(pairs.begin(), pairs.end(), [](const Pair& x, const Pair& y) { return x.order < y.order; });
    // Owners that meet through several fixtures appear once per contact. unique removes only
    // neighbours, so it depends on the sort above.
    pairs.erase(std::unique(pairs.begin(), pairs.end(), [](const Pair& x, const Pair& y) { return x.order == y.order; }),
                pairs.end());
}

void PhysicsWorld::findCollisions(PairList& pairs) const {
    pairs.clear();
    for (const b2Contact* contact = world_->GetContactList(); contact; contact = contact->GetNext()) {
        // Box2D keeps a contact as soon as the two enlarged boxes meet; only IsTouching says that
        // the shapes do. Contacts need at least one dynamic body, so two kinematic owners never
        // appear here.
        if (!contact->IsTouching() || !contact->IsEnabled()) continue;
        const Collider* a = findCollider(colliderOf(contact->GetFixtureA()));
        const Collider* b = findCollider(colliderOf(contact->GetFixtureB()));
        if (!a || !b || a->owner == b->owner) continue;
        addPair(pairs, *a->ownerData, *b->ownerData);
    }
    sortPairs(pairs);
}

bool PhysicsWorld::countsAsMoving(const Owner& owner) const {
    // An owner without a moving body still counts once setOwnerTransform has moved it.
    return owner.moved || (owner.bodyDef && owner.bodyDef->kind != BodyKind::Static);
}

void PhysicsWorld::findTriggerOverlaps(PairList& pairs) {
    pairs.clear();
    // Every fixture's box once, sorted by its left side, then one sweep finds each two boxes
    // that meet (the broad phase's own boxes are wider than the shapes, and a query of its tree
    // for every trigger costs more than this).
    auto byLeft = [](const PlacedFixture& a, const PlacedFixture& b) { return a.left < b.left; };
    bool anyTrigger = false;
    // The list, with its raw shape and collider pointers, is made anew only after shapes changed.
    // In other steps the entries are reused and just their boxes are refreshed below.
    if (placedGeneration_ != fixtureGeneration_) {
        placed_.clear();
        for (const auto& entry : colliders_) {
            const Collider& collider = entry.second;   // a plain name: the lambda below captures it
            const b2Body* body = collider.ownerData->body;
            const size_t pieces =
                collider.loose ? collider.loose->polygons.size() + collider.loose->circles.size() : collider.fixtures.size();
            auto place = [&](const b2Shape& shape) {
                PlacedFixture p{0, 0, 0, 0, &shape, body, &collider, collider.owner, collider.def.isTrigger, false,
                                pieces > 1, physicsIsAxisBox(shape), false, {}, {}};
                if (p.axisBox) {
                    const auto& box = static_cast<const b2PolygonShape&>(shape);
                    // The corners in the owner's own units, before its transform. They let an
                    // unturned box be placed by two additions instead of a pass over its vertices.
                    b2Vec2 low = box.m_vertices[0], high = low;
                    for (int32 i = 1; i < 4; ++i) {
                        low = b2Min(low, box.m_vertices[i]);
                        high = b2Max(high, box.m_vertices[i]);
                    }
                    p.low = {low.x, low.y};
                    p.high = {high.x, high.y};
                }
                placed_.push_back(p);
            };
            for (const b2Fixture* fixture : collider.fixtures) place(*fixture->GetShape());
            if (collider.loose) forPieces(*collider.loose, place);
        }
    }
    for (PlacedFixture& p : placed_) {
        const b2Transform& where = p.body->GetTransform();
        // Exact comparison on purpose: the shortcut holds only for a body that is not turned at
        // all. Any other angle takes the general path.
        p.upright = p.axisBox && where.q.s == 0 && where.q.c == 1;
        b2AABB box;
        if (p.upright) {  // the corners moved, with Box2D's skin: its own box, a rounding apart at most
            const float skin = p.shape->m_radius;
            // Corners (-1, -1) and (1, 1) on a body at (5, 0) with a skin of 0.01 give x from 3.99
            // to 6.01 and y from -1.01 to 1.01.
            box.lowerBound = where.p + b2Vec2(p.low.x, p.low.y) - b2Vec2(skin, skin);
            box.upperBound = where.p + b2Vec2(p.high.x, p.high.y) + b2Vec2(skin, skin);
        } else {
            box = shapeBoxOn(*p.shape, *p.body);
        }
        p.left = box.lowerBound.x;
        p.bottom = box.lowerBound.y;
        p.right = box.upperBound.x;
        p.top = box.upperBound.y;
        p.moving = countsAsMoving(*p.collider->ownerData);
        anyTrigger = anyTrigger || p.trigger;
    }
    if (placedGeneration_ != fixtureGeneration_) {
        // A new list comes in the order of colliders_, so it needs a full sort.
        std::sort(placed_.begin(), placed_.end(), byLeft);
        placedGeneration_ = fixtureGeneration_;
    } else {
        // The part before it is already sorted; upper_bound finds the entry's place there and
        // rotate moves it in. Left sides 1, 4, 3 become 1, 3, 4. Cheap because little changes
        // places between two steps.
        for (auto it = placed_.begin(); it != placed_.end(); ++it)  // insertion sort: nearly in order
            std::rotate(std::upper_bound(placed_.begin(), it, *it, byLeft), it, it + 1);
    }
    // Comes after the sort, so the list stays ordered for later steps. The empty result makes
    // diffPairs end any overlap still open.
    if (!anyTrigger) return;

    // A box's own outline: its fixture's box less the polygon skin Box2D adds.
    auto shapeBox = [](const PlacedFixture& p) {
        const float skin = p.shape->m_radius;
        return b2AABB{{p.left + skin, p.bottom + skin}, {p.right - skin, p.top - skin}};
    };
    auto overlap = [](const PlacedFixture& piece, const PlacedFixture& other) {
        return physicsShapesOverlap(*piece.shape, piece.body->GetTransform(), *other.shape, other.body->GetTransform());
    };
    // A trigger tests its pieces against what its boxes meet. Two triggers meet from both sides:
    // the one with the lower id first, and the other only when the first found nothing; the
    // pieces of two triggers made of several come together for that, after the sweep.
    candidates_.clear();
    for (auto a = placed_.begin(); a != placed_.end(); ++a) {
        // Everything after the first box that begins beyond a's right side begins there too, so
        // the inner loop can stop. With a from 0 to 2 and the next left sides 1, 2 and 3, it stops
        // at 3.
        for (auto b = a + 1; b != placed_.end() && b->left <= a->right; ++b) {
            // Two solid colliders are Box2D's affair and are reported by findCollisions.
            if (!a->trigger && !b->trigger) continue;
            if (a->owner == b->owner || a->bottom > b->top || b->bottom > a->top) continue;
            // Two owners that have stayed still since they were placed do not trigger each other,
            // even when they overlap.
            if (!a->moving && !b->moving) continue;
            // Puts a trigger first, so `first` is always one; between two triggers it is the one
            // with the lower id.
            const bool aFirst = a->trigger && (!b->trigger || a->collider->id < b->collider->id);
            const PlacedFixture& first = aFirst ? *a : *b;
            const PlacedFixture& second = aFirst ? *b : *a;
            // Whether the second trigger gets its turn depends on all pieces of the first, which
            // the sweep meets in scattered order, so such pairs wait.
            if (second.trigger && (a->severalPieces || b->severalPieces)) {
                candidates_.push_back({&first, &second});
                continue;
            }
            if (a->upright && b->upright) {  // most triggers: boxes that do not turn
                // An empty result means the boxes give no clear answer, and the pair goes on to
                // the exact test below.
                if (const std::optional<bool> clear = physicsClearBoxOverlap(shapeBox(*a), shapeBox(*b))) {
                    if (*clear) addPair(pairs, *first.collider->ownerData, *second.collider->ownerData);
                    continue;
                }
            }
            if (overlap(first, second) || (second.trigger && overlap(second, first)))
                addPair(pairs, *first.collider->ownerData, *second.collider->ownerData);
        }
    }
    // Brings all piece pairs of the same two colliders next to each other, so the loop below can
    // take them as one run.
    std::sort(candidates_.begin(), candidates_.end(), [](const Candidate& x, const Candidate& y) {
        return std::pair(x.first->collider->id, x.second->collider->id) < std::pair(y.first->collider->id, y.second->collider->id);
    });
    for (size_t i = 0; i < candidates_.size();) {
        const Collider& first = *candidates_[i].first->collider;
        const Collider& second = *candidates_[i].second->collider;
        size_t end = i + 1;
        while (end < candidates_.size() && candidates_[end].first->collider == &first &&
               candidates_[end].second->collider == &second)
            ++end;
        bool met = false;
        for (size_t k = i; k < end; ++k) met = overlap(*candidates_[k].first, *candidates_[k].second) || met;
        if (!met && second.def.isTrigger)
            for (size_t k = i; k < end; ++k) met = overlap(*candidates_[k].second, *candidates_[k].first) || met;
        if (met) addPair(pairs, *first.ownerData, *second.ownerData);
        i = end;
    }
    // Different colliders of the same two owners can each have added the pair.
    sortPairs(pairs);
}

void PhysicsWorld::diffPairs(const PairList& before, const PairList& now, ContactKind enter, ContactKind stay,
                             ContactKind exit, std::vector<std::pair<PairKey, ContactEvent>>& out) {
    // Both lists are sorted: one walk along the two.
    auto b = before.begin();
    // Needs both lists sorted and without duplicates. With (1,2), (1,4) before and (1,2), (3,5)
    // now, (1,2) stays, (1,4) is passed on the way to (3,5) and exits, and (3,5) enters.
    for (const Pair& p : now) {
        for (; b != before.end() && b->order < p.order; ++b) out.push_back({b->order, {exit, b->first, b->second}});
        const bool held = b != before.end() && b->order == p.order;
        if (held) ++b;
        out.push_back({p.order, {held ? stay : enter, p.first, p.second}});
    }
    // Whatever sorts after the last current pair has ended too; with no current pairs, that is the
    // whole old list.
    for (; b != before.end(); ++b) out.push_back({b->order, {exit, b->first, b->second}});
}

// --- queries -------------------------------------------------------------------------------

std::vector<PickHit> PhysicsWorld::pick(Vec2 worldPoint) const {
    std::vector<PickHit> hits;
    pickInto(worldPoint, hits);
    return hits;
}

// Fills hits with one entry per owner under the point, nearest first. The vector is cleared and
// reused, so a caller that keeps it avoids allocations; a non-finite point gives no hits.
void PhysicsWorld::pickInto(Vec2 worldPoint, std::vector<PickHit>& hits) const {
    hits.clear();
    if (!finite(worldPoint)) return;
    const b2Vec2 p{worldPoint.x, worldPoint.y};
    b2AABB box;
    box.lowerBound = p;
    box.upperBound = p;
    auto hit = [&](const Collider& collider) {
        const Owner& owner = *collider.ownerData;
        // An owner with several colliders under the point is listed once, with the highest
        // collider id among them.
        auto known = std::find_if(hits.begin(), hits.end(), [&](const PickHit& h) { return h.owner == owner.key; });
        if (known == hits.end())
            hits.push_back({owner.key, owner.z, collider.id});
        else
            known->collider = std::max(known->collider, collider.id);
    };
    forFixturesIn(*world_, box, [&](const b2Fixture* fixture) {
        // The query reports by enlarged boxes, so the point is tested against the shape itself.
        if (!fixture->TestPoint(p)) return;
        if (const Collider* collider = findCollider(colliderOf(fixture))) hit(*collider);
    });
    // Loose triggers are unknown to Box2D's tree and have to be gone through one by one.
    for (const Collider* collider : loose_) {
        const b2Transform& where = collider->ownerData->body->GetTransform();
        // Too far from the owner to be inside any piece (with room for rounding): most are.
        const b2Vec2 away = p - where.p;
        // The slack grows with the distance from the origin, where floats are coarser. A reach of
        // 2 at (100, 50) becomes 2.002 + 0.001 * 151 = 2.153. Too large a value only costs an
        // exact test; too small a one would lose hits.
        const float reach = collider->looseReach * (1 + 1e-3f) + 1e-3f * (1 + std::abs(where.p.x) + std::abs(where.p.y));
        if (away.LengthSquared() > reach * reach) continue;
        bool inside = false;
        forPieces(*collider->loose, [&](const b2Shape& piece) { inside = inside || piece.TestPoint(where, p); });
        if (inside) hit(*collider);
    }
    // Smaller z comes first. At equal z the collider added later wins, and since ids differ the
    // order is always definite.
    std::sort(hits.begin(), hits.end(), [](const PickHit& a, const PickHit& b) {
        if (a.z != b.z) return a.z < b.z;
        return a.collider > b.collider;
    });
}

std::optional<uint64_t> PhysicsWorld::pickNearest(Vec2 worldPoint) const {
    const std::vector<PickHit> hits = pick(worldPoint);
    if (hits.empty()) return std::nullopt;
    return hits.front().owner;
}

// Returns the keys of the owners whose shapes meet an upright box, triggers included, in the order
// the owners were created.
std::vector<uint64_t> PhysicsWorld::overlapBox(Vec2 center, Vec2 size) const {
    std::vector<uint64_t> result;
    if (!finite(center) || !finite(size)) return result;
    b2PolygonShape query;
    // A zero-sized box still finds what lies under its centre.
    query.SetAsBox(std::max(std::abs(size.x) * 0.5f, 1e-4f), std::max(std::abs(size.y) * 0.5f, 1e-4f));
    b2Transform where;
    where.Set({center.x, center.y}, 0);
    b2AABB box;
    query.ComputeAABB(&box, where, 0);
    std::vector<std::pair<uint64_t, uint64_t>> found;  // (creation order, key)
    forFixturesIn(*world_, box, [&](const b2Fixture* fixture) {
        const Collider* collider = findCollider(colliderOf(fixture));
        if (!collider) return;
        const Owner& owner = *findOwner(collider->owner);
        // One overlapping shape is enough, so an owner already found skips the exact test.
        if (std::any_of(found.begin(), found.end(), [&](const auto& f) { return f.second == owner.key; })) return;
        if (physicsShapesOverlap(query, where, *fixture->GetShape(), fixture->GetBody()->GetTransform()))
            found.push_back({owner.order, owner.key});
    });
    for (const Collider* collider : loose_) {
        const Owner& owner = *collider->ownerData;
        if (std::any_of(found.begin(), found.end(), [&](const auto& f) { return f.second == owner.key; })) continue;
        bool meets = false;
        forPieces(*collider->loose, [&](const b2Shape& piece) {
            meets = meets || physicsShapesOverlap(query, where, piece, owner.body->GetTransform());
        });
        if (meets) found.push_back({owner.order, owner.key});
    }
    // The creation order is the first half of each entry, so the result does not depend on the
    // order in which the tree or loose_ gave the shapes.
    std::sort(found.begin(), found.end());
    for (const auto& [order, key] : found) result.push_back(key);
    return result;
}

}  // namespace kh
