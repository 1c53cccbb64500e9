#pragma once
// The scene's 2D physics: keeps a PhysicsWorld in step with the scene's colliders and bodies,
// steps it on every fixed physics step, writes the bodies' motion back to their objects, turns
// its contact events into named messages, and answers the ray tests of touches.
//
// Each scene object with colliders or a Rigidbody is one owner in the world, keyed by its id;
// colliders in child objects belong to their own object. On every step:
//   1. objects whose transform changed since the last push (tweens, drags, code) are placed
//      anew: position, z turn, lossy scale and depth;
//   2. the world steps;
//   3. kinematic and dynamic bodies write their pose back (world x, y and z turn; z kept);
//   4. the step's contact events are sent to both objects, each with the other object as
//      argument: "OnTriggerEnter", "OnTriggerStay", "OnTriggerExit", "OnCollisionEnter",
//      "OnCollisionStay", "OnCollisionExit". Events are collected first and sent afterwards,
//      so a receiver may move, deactivate or destroy objects. Inactive objects receive nothing.
// An object that is destroyed while it touches something gives its partners the exit at once,
// while it still exists, with itself as argument.
#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "engine/core/core.h"
#include "engine/physics/physics_world.h"

namespace kh {

class Collider;
class Rigidbody;

class PhysicsSystem : public Subsystem {
public:
    PhysicsSystem() = default;

    PhysicsWorld& world() { return world_; }
    const PhysicsWorld& world() const { return world_; }
    /// World gravity in units per second squared; (0, -9.81) until set.
    void setGravity(Vec2 g) { world_.setGravity(g); }
    Vec2 gravity() const { return world_.gravity(); }

    // --- Ray tests (what a touch finds) ---
    /// The object of the nearest enabled collider (smallest z) under a screen point in pixels,
    /// or nullptr. Inactive and destroyed objects and disabled colliders are never found.
    /// The point goes through the main camera (the ScreenMapping service; without one, pixels are
    /// taken as world units). When the interface layer has a camera of its own, interface objects
    /// are tested in that camera's units instead, and before the world (they are drawn over it).
    SceneObject* hitScreen(Vec2 screenPx);
    /// The same for a world point.
    SceneObject* hitWorld(Vec2 world);
    /// hitScreen with the colliders of `through` switched off for the test; their enabled flags
    /// are restored exactly afterwards (a disabled collider stays disabled).
    SceneObject* hitThroughObject(Vec2 screenPx, SceneObject* through);
    /// hitWorld with the colliders of `through` switched off for the test.
    SceneObject* hitWorldThroughObject(Vec2 world, SceneObject* through);

    // --- Notices from the components ---
    void colliderEnabledChanged(Collider& c);
    void colliderShapeChanged(Collider& c);
    void colliderDestroyed(Collider& c);
    void bodyChanged(Rigidbody& b);
    void bodyDestroyed(Rigidbody& b);

    // --- Subsystem hooks ---
    void beginFrame(Game& game) override;
    void physicsStep(Game& game, float dt) override;
    void sceneUnloading(Game& game) override;
    void objectDestroyed(Game& game, SceneObject& object) override;

private:
    // One scene object known to the world.
    struct Owner {
        ObjectId object;
        uint64_t pushedVersion = 0;  // the object's transformVersion at the last push
        std::vector<Collider*> colliders;
        Rigidbody* body = nullptr;
        std::optional<BodyDef> appliedBody;  // what the world holds now; none: no body
    };
    // A contact or overlap under way: (trigger?, first owner, second owner).
    using OpenPair = std::tuple<bool, uint64_t, uint64_t>;

    void adoptExisting(Game& game);
    Owner& track(SceneObject& object);
    void pushPose(Owner& owner, SceneObject& object);
    void pushMovedPoses(Game& game);
    void refreshColliders(Owner& owner);
    void applyBody(uint64_t key, Owner& owner);
    void releaseOwner(uint64_t key);
    void writeBackPoses(Game& game);
    void deliverEvents(Game& game);
    void endPairsOf(Game& game, SceneObject& dying);
    bool colliderWanted(const Owner& owner, const Collider& c) const;
    SceneObject* hitAt(Game& game, Vec2 worldPoint, std::optional<Vec2> interfacePoint);
    SceneObject* hitWithout(SceneObject* through, const std::function<SceneObject*()>& test);
    Game* gameOf() const { return game_ ? game_ : Game::current(); }

    PhysicsWorld world_;
    Game* game_ = nullptr;  // the game whose hooks run this system
    std::unordered_map<uint64_t, Owner> owners_;
    std::unordered_map<ColliderId, Collider*> colliders_;
    std::set<OpenPair> openPairs_;
    bool adopted_ = false;        // components that existed before the system was added are known
    bool quietTeardown_ = false;  // a scene is being unloaded: no exit notices
    bool pickedThisFrame_ = false;  // the colliders were brought up to date for a pick this frame
    // pushMovedPoses looks at every owner only when some transform has changed since its last
    // look (the game's transform epoch), or when that look passed over a moved inactive object.
    const Game* posesCheckedIn_ = nullptr;
    uint64_t posesCheckedAt_ = 0;
    bool inactiveMoved_ = false;
    // Buffers kept between calls, so picks and steps allocate nothing once the scene has settled.
    std::vector<PickHit> pickHits_;
    std::vector<ContactEvent> stepEvents_;
};

}  // namespace kh
