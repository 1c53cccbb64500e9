/*
 * Drives a PhysicsWorld through its public calls and checks what comes back: contact events,
 * poses, velocities, and the results of picks and box queries. A test adds colliders to numbered
 * owners, poses the owners, may give them bodies, then steps the world and takes the events
 * gathered since the last take. The fixture holds a fresh world per test, while tests that repeat
 * a scenario build a separate world for each run. Event lists are compared whole, so an extra
 * event, a missing one or a changed order fails.
 */
#include "engine/physics/physics_world.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>

namespace kh {

// googletest finds this by argument-dependent lookup, so it has to stay in kh beside ContactEvent
// and outside the unnamed namespace; without it a failed comparison would print raw bytes. The
// kind's number indexes the table, so the names must keep the enum's order and a new kind needs a
// name here.
void PrintTo(const ContactEvent& e, std::ostream* os) {
    static const char* const kNames[] = {"TriggerEnter", "TriggerStay", "TriggerExit",
                                         "CollisionEnter", "CollisionStay", "CollisionExit"};
    *os << kNames[static_cast<int>(e.kind)] << "(" << e.a << ", " << e.b << ")";
}

namespace {

// Step counts below are chosen from this: 50 steps make one second and 25 make half a second.
constexpr float kStep = 0.02f;

ColliderDef boxDef(Vec2 size = {1, 1}, bool trigger = false) {
    ColliderDef def;
    def.shape = ColliderShape::Box;
    def.size = size;
    def.isTrigger = trigger;
    return def;
}

BodyDef bodyDef(BodyKind kind, float gravityScale = 1) {
    BodyDef def;
    def.kind = kind;
    def.gravityScale = gravityScale;
    return def;
}

class PhysicsWorldTest : public ::testing::Test {
protected:
    // Poses an owner without turning it; tests that need an angle call setOwnerTransform
    // themselves. The first call for an owner only puts it somewhere, and a later call with
    // another pose makes it count as moving. Several tests therefore place an owner twice before
    // expecting a trigger event.
    void place(uint64_t owner, Vec2 position, Vec2 scale = {1, 1}, float z = 0) {
        world.setOwnerTransform(owner, position, 0, scale, z);
    }
    // Takes the events once, after the last step, so several steps give one joined list: two steps
    // of a lasting overlap give two stays. A call whose result is dropped clears the way for the
    // next check.
    std::vector<ContactEvent> stepEvents(int steps = 1) {
        for (int i = 0; i < steps; ++i) world.step(kStep);
        return world.takeEvents();
    }
    PhysicsWorld world;
};

using Events = std::vector<ContactEvent>;

// A body-less target that never moves and an item that the game drags over it and away.
TEST_F(PhysicsWorldTest, MovedItemEntersStaysAndLeavesStillTrigger) {
    const uint64_t target = 10, item = 20;
    world.addCollider(target, boxDef({2, 2}, true));
    place(target, {0, 0});
    world.addCollider(item, boxDef());
    // The item covers x 4.5 to 5.5 and the target -1 to 1, so the first step has nothing to
    // report.
    place(item, {5, 0});
    EXPECT_EQ(stepEvents(), Events{});

    // Now the item covers x 0 to 1, wholly inside the target. The enter takes the place of the
    // first stay, and from then on there is one stay per step.
    place(item, {0.5f, 0});
    EXPECT_EQ(stepEvents(), (Events{{ContactKind::TriggerEnter, target, item}}));
    EXPECT_EQ(stepEvents(), (Events{{ContactKind::TriggerStay, target, item}}));
    EXPECT_EQ(stepEvents(2), (Events{{ContactKind::TriggerStay, target, item}, {ContactKind::TriggerStay, target, item}}));

    place(item, {1.6f, 0});  // 0.1 clear of the target: shapes are tested without Box2D's skin
    EXPECT_EQ(stepEvents(), (Events{{ContactKind::TriggerExit, target, item}}));
    EXPECT_EQ(stepEvents(), Events{});
}

TEST_F(PhysicsWorldTest, StillCollidersNeverTriggerEachOther) {
    world.addCollider(1, boxDef({2, 2}, true));
    world.addCollider(2, boxDef({2, 2}, true));
    place(1, {0, 0});
    place(2, {0.5f, 0});
    place(2, {0.5f, 0});  // placed again at the same pose: still not moved
    EXPECT_EQ(stepEvents(3), Events{});

    // A static body does not make an owner count as moving either; a kinematic one does.
    world.setBody(1, bodyDef(BodyKind::Static));
    EXPECT_EQ(stepEvents(), Events{});
    // No pose changes here. The kinematic body alone makes owner 1 count as moving, which is
    // enough for an overlap that was there all along to be reported as an enter.
    world.setBody(1, bodyDef(BodyKind::Kinematic));
    EXPECT_EQ(stepEvents(), (Events{{ContactKind::TriggerEnter, 1, 2}}));
    // Once moved, a body-less owner keeps counting as moving after its body is gone.
    world.removeBody(1);
    // The shapes still overlap, but with the body gone neither owner counts as moving, and that
    // ends the pair with an exit.
    EXPECT_EQ(stepEvents(), (Events{{ContactKind::TriggerExit, 1, 2}}));
    place(2, {0.6f, 0});
    EXPECT_EQ(stepEvents(), (Events{{ContactKind::TriggerEnter, 1, 2}}));
}

TEST_F(PhysicsWorldTest, FallingBoxCollidesWithFloorThenLeaves) {
    const uint64_t floor = 1, box = 2;
    world.addCollider(floor, boxDef({10, 1}));
    place(floor, {0, 0});
    world.addCollider(box, boxDef());
    place(box, {0, 3});
    world.setBody(box, bodyDef(BodyKind::Dynamic));

    int stepsToTouch = 0;
    Events events;
    // The box touches when its centre is at 1, the floor's top at 0.5 plus half its own height.
    // Falling 2 units takes about 0.64 seconds, or some 32 steps; the limit of 200 keeps a missed
    // contact from looping forever.
    while (events.empty() && stepsToTouch < 200) {
        events = stepEvents();
        ++stepsToTouch;
    }
    EXPECT_EQ(events, (Events{{ContactKind::CollisionEnter, floor, box}}));
    EXPECT_GT(stepsToTouch, 10);  // it fell some way first
    EXPECT_EQ(stepEvents(), (Events{{ContactKind::CollisionStay, floor, box}}));
    stepEvents(100);
    EXPECT_NEAR(world.ownerPose(box)->position.y, 1.0f, 0.05f);  // resting on the floor's top at 0.5

    // Posing an owner moves its dynamic body as well. The next step reports the exit alone, with
    // no further stay for the old place.
    place(box, {0, 10});  // the game teleports it away
    EXPECT_EQ(stepEvents(), (Events{{ContactKind::CollisionExit, floor, box}}));
}

TEST_F(PhysicsWorldTest, BoxAsleepOnAFloorFallsWhenTheFloorGoes) {
    // Owner 1 is not placed until later, so the first half relies on an unplaced owner standing at
    // the origin, with the floor's top at 0.5 and the box resting on it at 1.
    const ColliderId floor = world.addCollider(1, boxDef({10, 1}));
    world.addCollider(2, boxDef());
    place(2, {0, 1});
    world.setBody(2, bodyDef(BodyKind::Dynamic));
    stepEvents(200);  // long enough for Box2D to put it to sleep
    world.setColliderEnabled(floor, false);
    // Half a second of free fall is about 0.5 * 9.81 * 0.25 = 1.2, which takes the box from 1 to
    // about -0.2. A sleeping body that nothing woke would still be at 1, because Box2D does not
    // move sleeping bodies.
    stepEvents(25);
    EXPECT_LT(world.ownerPose(2)->position.y, 0.0f);

    world.setColliderEnabled(floor, true);
    place(2, {0, 1});
    stepEvents(200);
    // The floor's top goes down to -4.5, too far to stop the box within 25 steps. This covers
    // waking by a moved floor, where the first half covered a disabled one.
    place(1, {0, -5});  // the game slides the floor away
    stepEvents(25);
    EXPECT_LT(world.ownerPose(2)->position.y, 0.0f);
}

TEST_F(PhysicsWorldTest, GravityScaleDecidesWhetherABodyFalls) {
    struct Case { float gravityScale; float expectedDrop; };
    // The expected drop is g * t * t / 2 at one second, 4.905 for scale 1, and negative for a body
    // that rises. Box2D updates velocity before position, so 50 steps give about 5.0 instead; the
    // tolerance of 0.15 leaves room for that.
    for (const Case c : {Case{0, 0}, Case{1, 0.5f * 9.81f}, Case{-1, -0.5f * 9.81f}}) {
        PhysicsWorld w;
        w.addCollider(1, boxDef());
        w.setOwnerTransform(1, {0, 0}, 0, {1, 1}, 0);
        w.setBody(1, bodyDef(BodyKind::Dynamic, c.gravityScale));
        for (int i = 0; i < 50; ++i) w.step(kStep);  // one second
        EXPECT_NEAR(-w.ownerPose(1)->position.y, c.expectedDrop, 0.15f) << "gravity scale " << c.gravityScale;
    }
}

TEST_F(PhysicsWorldTest, ConstantForceAcceleratesByMass) {
    world.setGravity({0, 0});
    world.addCollider(1, boxDef());
    BodyDef def = bodyDef(BodyKind::Dynamic);
    def.mass = 2;
    world.setBody(1, def);
    // The force is set once and goes on acting over the following steps. With 4 on a mass of 2 the
    // body gains 2 units of speed in a second and covers about 1 unit.
    ASSERT_TRUE(world.setConstantForce(1, {4, 0}));
    stepEvents(50);
    EXPECT_NEAR(world.velocity(1).x, 2.0f, 0.01f);  // a = F / m over one second
    EXPECT_NEAR(world.ownerPose(1)->position.x, 1.0f, 0.05f);
    // A zero force ends the push but does not brake: with gravity off the speed stays at 2.
    world.setConstantForce(1, {0, 0});
    stepEvents(10);
    EXPECT_NEAR(world.velocity(1).x, 2.0f, 0.01f);
}

TEST_F(PhysicsWorldTest, VelocityMovesBodiesOnly) {
    world.setGravity({0, 0});
    world.addCollider(1, boxDef());
    world.setBody(1, bodyDef(BodyKind::Kinematic));
    ASSERT_TRUE(world.setVelocity(1, {3, 0}));
    EXPECT_EQ(world.velocity(1), Vec2(3, 0));
    stepEvents(50);
    EXPECT_NEAR(world.ownerPose(1)->position.x, 3.0f, 0.01f);

    // A collider alone gives no body, so setting a velocity or applying an impulse is refused, and
    // the velocity reads as zero, just as for owner 999, which was never added.
    world.addCollider(2, boxDef());
    EXPECT_FALSE(world.hasBody(2));
    EXPECT_FALSE(world.setVelocity(2, {1, 0}));
    EXPECT_FALSE(world.applyImpulse(2, {1, 0}));
    EXPECT_EQ(world.velocity(2), Vec2(0, 0));
    EXPECT_EQ(world.velocity(999), Vec2(0, 0));
}

// Lower z comes first, and at equal z the collider added later comes first. Owners 3 and 4 have
// the lowest z of all, so they would head the list if the disabled or zero-sized collider were not
// skipped.
TEST_F(PhysicsWorldTest, PickOrdersByDepthAndSkipsDisabledAndEmptyColliders) {
    world.addCollider(1, boxDef({4, 4}));
    place(1, {0, 0}, {1, 1}, 0);
    world.addCollider(2, boxDef({2, 2}, true));  // triggers are picked too
    place(2, {0, 0}, {1, 1}, -1);
    const ColliderId disabled = world.addCollider(3, boxDef({2, 2}));
    place(3, {0, 0}, {1, 1}, -2);
    world.setColliderEnabled(disabled, false);
    const ColliderId shrunk = world.addCollider(4, boxDef({2, 2}));
    place(4, {0, 0}, {1, 1}, -3);
    world.setBoxSize(shrunk, {0, 0}, {0, 0});
    world.addCollider(5, boxDef({2, 2}));  // same depth as 1, added later: drawn on top of it
    place(5, {0, 0}, {1, 1}, 0);

    const std::vector<PickHit> hits = world.pick({0.5f, 0.5f});
    std::vector<uint64_t> owners;
    for (const PickHit& h : hits) owners.push_back(h.owner);
    EXPECT_EQ(owners, (std::vector<uint64_t>{2, 5, 1}));
    EXPECT_EQ(hits[0].z, -1);
    EXPECT_EQ(world.pickNearest({0.5f, 0.5f}), 2u);
    EXPECT_EQ(world.pickNearest({1.5f, 1.5f}), 1u);  // only the big box reaches here
    EXPECT_EQ(world.pickNearest({9, 9}), std::nullopt);

    // Looking through the top object: disable, pick, restore, with no contact event left behind.
    const ColliderId top = world.pick({0.5f, 0.5f})[0].collider;
    world.setColliderEnabled(top, false);
    EXPECT_EQ(world.pickNearest({0.5f, 0.5f}), 5u);
    world.setColliderEnabled(top, true);
    EXPECT_EQ(world.pickNearest({0.5f, 0.5f}), 2u);

    // Box queries list owners 1, 2, 5 whatever their depth, unlike pick, which gives 2, 5, 1 at a
    // point inside all three.
    EXPECT_EQ(world.overlapBox({0, 0}, {1, 1}), (std::vector<uint64_t>{1, 2, 5}));
    // A zero-sized query box acts as a point: x 1.9 is inside the 4 x 4 box, which reaches 2, and
    // outside the 2 x 2 ones, which reach 1.
    EXPECT_EQ(world.overlapBox({1.9f, 0}, {0, 0}), (std::vector<uint64_t>{1}));
}

// Triggers of owners without a body live apart from the bodies' fixtures: one made before its
// owner gets a body weighs in that body's mass as any fixture does, and picks and box queries
// find such triggers until they go.
TEST_F(PhysicsWorldTest, TriggerOfAnOwnerWithoutBodyJoinsItsLaterBody) {
    ColliderDef heavy = boxDef({1, 1}, true);
    heavy.density = 2;
    world.addCollider(1, heavy);
    place(1, {0, 0});
    world.setBody(1, bodyDef(BodyKind::Dynamic, 0));
    // The impulse changes the velocity at once, so it can be read without a step.
    world.applyImpulse(1, {2, 0});
    EXPECT_NEAR(world.velocity(1).x, 1, 1e-4);  // a mass of 2: the trigger's 1 x 1 at density 2
    EXPECT_EQ(world.pickNearest({0.2f, 0.2f}), 1u);

    world.addCollider(2, boxDef({1, 1}, true));
    place(2, {5, 0});
    const ColliderId other = world.addCollider(3, boxDef({1, 1}, true));
    place(3, {8, 0});
    EXPECT_EQ(world.pickNearest({5.2f, 0}), 2u);
    // The second argument is a full size, not a half size: the query covers x 4.75 to 7.25,
    // reaching owner 2 at 4.5 to 5.5 and missing owner 3, which starts at 7.5.
    EXPECT_EQ(world.overlapBox({6, 0}, {2.5f, 1}), (std::vector<uint64_t>{2}));
    // One trigger goes with its owner and the other by its collider id. Both ways have to take it
    // out of picks and box queries at once, with no step between.
    world.removeOwner(2);
    world.removeCollider(other);
    EXPECT_EQ(world.pickNearest({5.2f, 0}), std::nullopt);
    EXPECT_EQ(world.pickNearest({8, 0}), std::nullopt);
    EXPECT_TRUE(world.overlapBox({6, 0}, {6, 1}).empty());

    // A turned, scaled one is found up to its far corners and not beyond its sides.
    world.addCollider(4, boxDef({2, 1}, true));
    // Scale applies before rotation. The turned shape covers x 9.5 to 10.5 and y -1.5 to 1.5, so
    // the first two picks lie 0.01 inside opposite corners and the last two 0.1 outside a side.
    world.setOwnerTransform(4, {10, 0}, 90, {1.5f, 1}, 0);  // 3 x 1 before turning: 1 x 3 after
    EXPECT_EQ(world.pickNearest({10.49f, 1.49f}), 4u);
    EXPECT_EQ(world.pickNearest({9.51f, -1.49f}), 4u);
    EXPECT_EQ(world.pickNearest({10.6f, 0}), std::nullopt);
    EXPECT_EQ(world.pickNearest({10, 1.6f}), std::nullopt);
}

// Ways a collider stops overlapping without moving: each gives an exit at the next step.
TEST_F(PhysicsWorldTest, ColliderGoingAwayWhileOverlappingGivesExit) {
    enum class Way { Disable, Shrink, RemoveCollider, RemoveOwner };
    for (Way way : {Way::Disable, Way::Shrink, Way::RemoveCollider, Way::RemoveOwner}) {
        PhysicsWorld w;
        w.addCollider(1, boxDef({2, 2}, true));
        const ColliderId item = w.addCollider(2, boxDef());
        // Placed away first and then onto the target, so that owner 2 counts as moving; one
        // placement would leave both owners still and give no enter.
        w.setOwnerTransform(2, {5, 0}, 0, {1, 1}, 0);
        w.setOwnerTransform(2, {0, 0}, 0, {1, 1}, 0);
        w.step(kStep);
        ASSERT_EQ(w.takeEvents(), (Events{{ContactKind::TriggerEnter, 1, 2}}));
        switch (way) {
            case Way::Disable: w.setColliderEnabled(item, false); break;
            case Way::Shrink: w.setBoxSize(item, {0, 0}, {0, 0}); break;
            case Way::RemoveCollider: w.removeCollider(item); break;
            case Way::RemoveOwner: w.removeOwner(2); break;
        }
        w.step(kStep);
        // The exit still names owner 2 after its collider or the whole owner has been removed, so
        // the pair has to be remembered until the next step. The step after that must be silent.
        EXPECT_EQ(w.takeEvents(), (Events{{ContactKind::TriggerExit, 1, 2}})) << "way " << int(way);
        w.step(kStep);
        EXPECT_EQ(w.takeEvents(), Events{}) << "way " << int(way);
    }
}

TEST_F(PhysicsWorldTest, DisableAndEnableBetweenStepsKeepsContactsGoing) {
    world.addCollider(1, boxDef({10, 1}));
    const ColliderId box = world.addCollider(2, boxDef());
    // At 0.95 the box starts 0.05 deep in the floor, whose top is at 0.5, so they are in contact
    // from the first step instead of after a fall.
    place(2, {0, 0.95f});
    world.setBody(2, bodyDef(BodyKind::Dynamic));
    const ColliderId trigger = world.addCollider(3, boxDef({1, 1}, true));
    place(3, {0, 1});
    stepEvents(5);
    // Only the state at the next step counts. If switching off and on were reported as it
    // happened, the list would hold exits and enters instead of the two stays.
    world.setColliderEnabled(box, false);
    world.setColliderEnabled(trigger, false);
    world.setColliderEnabled(box, true);
    world.setColliderEnabled(trigger, true);
    EXPECT_EQ(stepEvents(), (Events{{ContactKind::CollisionStay, 1, 2}, {ContactKind::TriggerStay, 2, 3}}));
}

TEST_F(PhysicsWorldTest, RemovingADynamicOwnerEndsItsCollision) {
    world.addCollider(1, boxDef({10, 1}));
    world.addCollider(2, boxDef());
    place(2, {0, 0.95f});
    world.setBody(2, bodyDef(BodyKind::Dynamic));
    EXPECT_EQ(stepEvents(2), (Events{{ContactKind::CollisionEnter, 1, 2}, {ContactKind::CollisionStay, 1, 2}}));
    world.removeOwner(2);
    // The pose is gone as soon as the owner is, while the collision's exit waits for the next
    // step.
    EXPECT_FALSE(world.ownerPose(2).has_value());
    EXPECT_EQ(stepEvents(), (Events{{ContactKind::CollisionExit, 1, 2}}));
}

TEST_F(PhysicsWorldTest, ScaleResizesAndMirrorsShapes) {
    ColliderDef def = boxDef();
    // An offset box shows that scale acts on the offset as well as the size. Unscaled, it covers x
    // 0.5 to 1.5; at scale 2 it covers 1 to 3, so x 0.5 is no longer inside.
    def.offset = {1, 0};
    world.addCollider(1, def);
    place(1, {0, 0});
    EXPECT_EQ(world.pickNearest({1.4f, 0}), 1u);
    EXPECT_EQ(world.pickNearest({2.5f, 0}), std::nullopt);
    place(1, {0, 0}, {2, 2});  // box now 2 x 2 centred at (2, 0)
    EXPECT_EQ(world.pickNearest({2.9f, 0.9f}), 1u);
    EXPECT_EQ(world.pickNearest({0.5f, 0}), std::nullopt);
    place(1, {0, 0}, {-1, 1});  // mirrored: centred at (-1, 0)
    EXPECT_EQ(world.pickNearest({-1, 0}), 1u);
    EXPECT_EQ(world.pickNearest({1, 0}), std::nullopt);
    place(1, {0, 0}, {0, 1});  // flattened to nothing
    EXPECT_EQ(world.pickNearest({0, 0}), std::nullopt);
}

TEST_F(PhysicsWorldTest, RotationTurnsShapes) {
    world.addCollider(1, boxDef({4, 0.5f}));
    // The angle is in degrees. A quarter turn makes the 4 x 0.5 bar reach 2 along y and only 0.25
    // along x.
    world.setOwnerTransform(1, {0, 0}, 90, {1, 1}, 0);
    EXPECT_EQ(world.pickNearest({0, 1.5f}), 1u);
    EXPECT_EQ(world.pickNearest({1.5f, 0}), std::nullopt);
}

TEST_F(PhysicsWorldTest, PolygonsConcaveAndDegenerate) {
    ColliderDef l;
    l.shape = ColliderShape::Polygon;
    l.points = {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};  // an L, counter-clockwise
    const ColliderId id = world.addCollider(1, l);
    EXPECT_EQ(world.pickNearest({1.5f, 0.5f}), 1u);
    EXPECT_EQ(world.pickNearest({0.5f, 1.5f}), 1u);
    EXPECT_EQ(world.pickNearest({1.5f, 1.5f}), std::nullopt);  // the notch

    // The same L with its points in reverse order: either winding has to give the same shape,
    // notch included.
    std::vector<Vec2> clockwise(l.points.rbegin(), l.points.rend());
    ASSERT_TRUE(world.setPolygon(id, clockwise));
    EXPECT_EQ(world.pickNearest({1.5f, 0.5f}), 1u);
    EXPECT_EQ(world.pickNearest({1.5f, 1.5f}), std::nullopt);

    // Too few or flat outlines give no shape rather than a crash in Box2D.
    for (const std::vector<Vec2>& bad : {std::vector<Vec2>{}, std::vector<Vec2>{{0, 0}, {1, 1}},
                                         std::vector<Vec2>{{0, 0}, {1, 1}, {2, 2}},
                                         std::vector<Vec2>{{0, 0}, {0.001f, 0}, {0, 0.001f}}}) {
        // A bad outline is still accepted and replaces the old one, leaving the collider in place
        // without a shape. The pick point was inside the L, so a hit here would mean that the
        // earlier shape had stayed.
        ASSERT_TRUE(world.setPolygon(id, bad));
        EXPECT_EQ(world.pickNearest({0.5f, 0.5f}), std::nullopt);
    }
    EXPECT_FALSE(world.setBoxSize(id, {1, 1}, {0, 0}));  // not a box
}

TEST_F(PhysicsWorldTest, CirclesOverlapExactly) {
    ColliderDef circle;
    circle.shape = ColliderShape::Circle;
    circle.radius = 1;
    circle.isTrigger = true;
    world.addCollider(1, circle);
    world.addCollider(2, boxDef());
    // Far off first, so that the next placement counts as a move and the circle can report the
    // box.
    place(2, {3, 3});
    place(2, {1.21f, 1.21f});  // corner (0.71, 0.71) lies 0.004 outside: within Box2D's polygon skin
    EXPECT_EQ(stepEvents(), Events{});
    place(2, {1.19f, 1.19f});  // corner (0.69, 0.69): 0.024 inside
    EXPECT_EQ(stepEvents(), (Events{{ContactKind::TriggerEnter, 1, 2}}));
}

TEST_F(PhysicsWorldTest, EventsComeInCreationOrder) {
    // Owner numbers run against the order of creation on purpose: 7 is added before 3, so sorting
    // by owner number would swap the two events. Within an event, too, the collider added earlier
    // comes first.
    world.addCollider(7, boxDef({4, 4}, true));
    world.addCollider(3, boxDef({4, 4}, true));
    world.addCollider(5, boxDef());
    place(5, {9, 9});
    place(5, {0, 0});
    EXPECT_EQ(stepEvents(), (Events{{ContactKind::TriggerEnter, 7, 5}, {ContactKind::TriggerEnter, 3, 5}}));
}

TEST_F(PhysicsWorldTest, BadInputIsRefused) {
    ColliderDef nan = boxDef();
    nan.size.x = std::nanf("");
    // An id of 0 stands for a refused collider, and the count shows that nothing was half added.
    EXPECT_EQ(world.addCollider(1, nan), 0u);
    ColliderDef negative = boxDef();
    negative.density = -1;
    EXPECT_EQ(world.addCollider(1, negative), 0u);
    EXPECT_EQ(world.colliderCount(), 0u);
    EXPECT_FALSE(world.removeCollider(42));
    EXPECT_FALSE(world.setColliderEnabled(42, true));
    EXPECT_FALSE(world.colliderEnabled(42));

    world.addCollider(1, boxDef());
    place(1, {1, 2});
    // One bad coordinate refuses the whole call, so the y of 0 is not taken over either and the
    // old pose stays.
    world.setOwnerTransform(1, {std::nanf(""), 0}, 0, {1, 1}, 0);
    EXPECT_EQ(world.ownerPose(1)->position, Vec2(1, 2));
    world.step(-1);
    world.step(std::nanf(""));
    EXPECT_EQ(world.ownerPose(1)->position, Vec2(1, 2));
}

}  // namespace
}  // namespace kh
