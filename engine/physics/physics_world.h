#pragma once
// The 2D physics of a scene: colliders, bodies, contact and trigger notices, point picks.
//
// When two colliders meet:
// * Collisions (two non-trigger colliders) are Box2D's own contacts, so at least one of the
//   two owners has a dynamic body.
// * Triggers (at least one of the two colliders is a trigger) are tested here, not by Box2D,
//   because drag-and-drop puzzles need them between objects that the game moves by hand (an
//   item dragged over its target, neither with a dynamic body). Two enabled colliders of
//   different owners trigger each other when at least one owner has a kinematic or dynamic
//   body, or has been moved by the game: a second setOwnerTransform with a different position
//   or angle marks a body-less owner as moving for good. Two colliders that both sit still
//   where the scene put them never trigger each other. Overlap is tested exactly on the real
//   shapes (broad phase first) after every step, so enter / stay / exit follow the shapes.
// * A collider that is disabled, removed, or shrunk to 0 x 0 while it touches or overlaps
//   something gives an exit at the next step. Disabling and re-enabling between two steps
//   (as a pick that looks through an object does) gives no event at all.
// * Events are gathered after the step, never inside Box2D, one per owner pair and kind and
//   step: Enter on the first step of a contact, Stay on every later step while it lasts, Exit
//   on the first step without it. They are ordered by the owners' creation order.
//
// Owners are the game's objects, known here only by an opaque 64-bit key. Each owner has one
// Box2D body (static until it is given a kinematic or dynamic one); its position and angle
// move the body, its scale is baked into the shapes.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/math.h"

class b2World;
class b2Body;
class b2Fixture;
class b2Shape;
class b2ContactFilter;

namespace kh {

struct PhysicsShapeSet;

enum class ColliderShape { Box, Circle, Polygon };

struct ColliderDef {
    ColliderShape shape = ColliderShape::Box;
    Vec2 size{1, 1};             // Box: full width and height before scale
    float radius = 0.5f;         // Circle: before scale (the larger scale axis applies)
    std::vector<Vec2> points;    // Polygon: outline in order, convex or not
    Vec2 offset;                 // shape centre relative to the owner, before scale
    bool isTrigger = false;
    bool enabled = true;
    float density = 1, friction = 0.4f, bounciness = 0;
};

/// 0 is never a valid id.
using ColliderId = uint32_t;

enum class BodyKind { Static, Kinematic, Dynamic };

struct BodyDef {
    BodyKind kind = BodyKind::Dynamic;
    float gravityScale = 1;
    float mass = 0;  // 0: from the colliders' density
    float linearDamping = 0, angularDamping = 0.05f;
    bool fixedRotation = false;
};

struct OwnerPose {
    Vec2 position;
    float angleDeg = 0;
};

enum class ContactKind { TriggerEnter, TriggerStay, TriggerExit, CollisionEnter, CollisionStay, CollisionExit };

struct ContactEvent {
    ContactKind kind;
    uint64_t a, b;  // a was created before b
    bool operator==(const ContactEvent&) const = default;
};

struct PickHit {
    uint64_t owner;
    float z;              // the owner's depth: smaller is nearer the camera
    ColliderId collider;  // the owner's collider that was hit (the latest added if several)
};

class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // --- Colliders ---
    /// Adds a collider to `owner` (created at the origin if unknown); 0 when `def` is invalid.
    ColliderId addCollider(uint64_t owner, const ColliderDef& def);
    /// Removes one collider; false when the id is unknown.
    bool removeCollider(ColliderId id);
    /// Switches a collider on or off; false when the id is unknown.
    bool setColliderEnabled(ColliderId id, bool enabled);
    /// The enabled flag as last set; false for an unknown id.
    bool colliderEnabled(ColliderId id) const;
    /// Resizes a box collider; 0 x 0 makes it touch and overlap nothing. False if not a known box.
    bool setBoxSize(ColliderId id, Vec2 size, Vec2 offset);
    /// Changes a circle collider's radius; false if not a known circle or the radius is invalid.
    bool setCircleRadius(ColliderId id, float radius);
    /// Replaces a polygon collider's outline; false if not a known polygon or a point is invalid.
    bool setPolygon(ColliderId id, std::vector<Vec2> points);
    /// The definition as last set (enabled flag included).
    std::optional<ColliderDef> colliderDef(ColliderId id) const;
    /// The same without a copy: null for an unknown id; valid until the collider changes.
    const ColliderDef* colliderSettings(ColliderId id) const;

    // --- Owners ---
    /// Places an owner (the game put, moved or teleported it). A change of scale rebuilds its shapes.
    void setOwnerTransform(uint64_t owner, Vec2 position, float angleDeg, Vec2 scale, float z);
    /// Position and angle of an owner (after a step for dynamic bodies); none if unknown.
    std::optional<OwnerPose> ownerPose(uint64_t owner) const;
    /// Removes the owner's body and colliders; pending contacts end at the next step.
    void removeOwner(uint64_t owner);

    // --- Bodies ---
    /// Gives `owner` a body or changes its settings (the owner is created if unknown).
    void setBody(uint64_t owner, const BodyDef& def);
    /// Takes the body away: the colliders stay, standing still.
    void removeBody(uint64_t owner);
    bool hasBody(uint64_t owner) const;
    /// Linear velocity of a body; false (nothing set) for an owner without a body.
    bool setVelocity(uint64_t owner, Vec2 velocity);
    /// Linear velocity, (0, 0) for an owner without a body.
    Vec2 velocity(uint64_t owner) const;
    /// Angular velocity in degrees per second; false for an owner without a body.
    bool setAngularVelocity(uint64_t owner, float degPerSecond);
    /// A force applied on every step until it is changed; false for an owner without a body.
    bool setConstantForce(uint64_t owner, Vec2 force);
    /// One impulse at the body's centre of mass; false for an owner without a body.
    bool applyImpulse(uint64_t owner, Vec2 impulse);
    void setGravity(Vec2 gravity);
    Vec2 gravity() const;

    // --- Simulation ---
    /// Advances the world by `dt` seconds and gathers the step's contact events (dt <= 0: nothing).
    void step(float dt);
    /// The events gathered since the last call, oldest step first.
    std::vector<ContactEvent> takeEvents();
    /// takeEvents() into `events` (its old contents dropped), trading buffers with the world so
    /// neither side allocates on every step.
    void takeEventsInto(std::vector<ContactEvent>& events);

    // --- Queries ---
    /// Every owner with an enabled collider containing the point, nearest the camera first
    /// (smallest z; among equal z the later-added collider first). Triggers count too.
    std::vector<PickHit> pick(Vec2 worldPoint) const;
    /// pick() into `hits` (cleared first), so a caller can keep one buffer for every pick.
    void pickInto(Vec2 worldPoint, std::vector<PickHit>& hits) const;
    /// The first owner of pick(), if any.
    std::optional<uint64_t> pickNearest(Vec2 worldPoint) const;
    /// Every owner with an enabled collider overlapping the axis-aligned box, in creation order.
    std::vector<uint64_t> overlapBox(Vec2 center, Vec2 size) const;

    size_t colliderCount() const { return colliders_.size(); }

private:
    struct Owner;
    struct Collider {
        ColliderId id = 0;
        uint64_t owner = 0;
        Owner* ownerData = nullptr;  // the owner's entry (entries stay put while they exist)
        ColliderDef def;
        std::vector<b2Fixture*> fixtures;  // empty while disabled or degenerate
        // A trigger of an owner without a body keeps its shapes here instead, out of Box2D:
        // Box2D never pairs triggers (the world tests them), so their proxies would only cost
        // it a tree update and a pair search for every move.
        std::unique_ptr<PhysicsShapeSet> loose;
        float looseReach = 0;  // how far from the owner's origin its loose shapes reach
        uint64_t made = 0;  // when its shapes were last made (fixtureGeneration_), for their order
    };
    struct Owner {
        uint64_t key = 0;
        uint64_t order = 0;  // creation order, for stable event order
        b2Body* body = nullptr;
        Vec2 position;
        float angleDeg = 0;
        Vec2 scale{1, 1};
        float z = 0;
        int placements = 0;  // setOwnerTransform calls so far
        bool moved = false;
        std::optional<BodyDef> bodyDef;
        Vec2 constantForce;
        std::vector<ColliderId> colliders;  // in creation order
    };
    // A pair of owners ordered by creation: (first.order, second.order) keys the lists below.
    using PairKey = std::pair<uint64_t, uint64_t>;
    struct Pair {
        PairKey order;
        uint64_t first = 0, second = 0;  // the owners' keys, in the same order
    };
    // Pairs sorted by their order key, each once.
    using PairList = std::vector<Pair>;

    Owner& ownerFor(uint64_t key);
    const Owner* findOwner(uint64_t key) const;
    Owner* findOwner(uint64_t key);
    Collider* findCollider(ColliderId id);
    const Collider* findCollider(ColliderId id) const;
    Owner* bodyOwner(uint64_t key);  // the owner if it has a body, else null
    void rebuildFixtures(Collider& collider);
    void destroyFixtures(Collider& collider);
    void dropLoose(Collider& collider);
    void applyMass(Owner& owner);
    bool countsAsMoving(const Owner& owner) const;
    static void addPair(PairList& pairs, const Owner& a, const Owner& b);
    static void sortPairs(PairList& pairs);
    void findCollisions(PairList& pairs) const;
    void findTriggerOverlaps(PairList& pairs);
    static void diffPairs(const PairList& before, const PairList& now, ContactKind enter, ContactKind stay,
                          ContactKind exit, std::vector<std::pair<PairKey, ContactEvent>>& out);

    std::unique_ptr<b2ContactFilter> filter_;
    std::unique_ptr<b2World> world_;
    // A body without fixtures: placing it makes Box2D look for new contacts at its next step,
    // as making a fixture would, so keeping triggers out of it changes nothing of that.
    b2Body* newContactsBody_ = nullptr;
    std::vector<Collider*> loose_;  // the colliders with loose shapes, in no particular order
    std::unordered_map<uint64_t, Owner> owners_;
    std::map<ColliderId, Collider> colliders_;  // ordered by id, that is by creation
    std::vector<Collider*> colliderById_;        // the same, indexed by id (null: gone)
    ColliderId nextColliderId_ = 1;
    uint64_t nextOwnerOrder_ = 1;
    PairList collisions_;
    PairList triggers_;
    std::vector<ContactEvent> events_;
    // Buffers kept between steps, so a step allocates nothing once the scene has settled.
    PairList collisionsNow_, triggersNow_;
    std::vector<std::pair<PairKey, ContactEvent>> stepEvents_;
    struct PlacedFixture {
        float left, bottom, right, top;  // the fixture's box where it is now
        const b2Shape* shape;            // a fixture's shape, or a loose one
        const b2Body* body;              // its owner's body
        const Collider* collider;
        uint64_t owner;
        bool trigger;
        bool moving;       // countsAsMoving(its owner) this step
        bool severalPieces;
        bool axisBox;      // a box along its own axes
        bool upright;      // ... that does not turn this step
        Vec2 low, high;    // an axis box's corners on its body
    };
    // Every fixture, by the left side of its box. Kept from step to step while no fixture is
    // made or destroyed (fixtureGeneration_), when re-sorting it costs little: things move a bit.
    std::vector<PlacedFixture> placed_;
    uint64_t fixtureGeneration_ = 1;
    uint64_t placedGeneration_ = 0;
    // Two fixtures whose boxes meet, at least one of them a trigger's: `first` the trigger's
    // (of two triggers, the one with the lower collider id).
    struct Candidate {
        const PlacedFixture* first;
        const PlacedFixture* second;
    };
    std::vector<Candidate> candidates_;
};

}  // namespace kh
