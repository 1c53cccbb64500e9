// The physics components in a running game: colliders and bodies kept in step with their
// objects, contact messages, and the ray tests that touches use.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/core.h"
#include "engine/input/screen_mapping.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/circle_collider.h"
#include "engine/physics/constant_force.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/polygon_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_library.h"

namespace kh {

// Writes down every contact message its object gets, as "Message:other".
class ContactJournal : public Component {
public:
    // Kept in the order the messages arrive. Nothing trims the list, so a test that wants only
    // later messages clears it or remembers its size first.
    std::vector<std::string> notes;
    // When set, the other object is destroyed from inside the enter message itself, while the
    // physics system is still handing out notices. It is off by default, so an ordinary journal
    // only records.
    bool destroyOtherOnEnter = false;

    void OnTriggerEnter(SceneObject* o) { note("OnTriggerEnter", o); }
    void OnTriggerStay(SceneObject* o) { note("OnTriggerStay", o); }
    void OnTriggerExit(SceneObject* o) { note("OnTriggerExit", o); }
    void OnCollisionEnter(SceneObject* o) { note("OnCollisionEnter", o); }
    void OnCollisionStay(SceneObject* o) { note("OnCollisionStay", o); }
    void OnCollisionExit(SceneObject* o) { note("OnCollisionExit", o); }

    /// The notes with repeats in a row folded into one.
    std::vector<std::string> runs() const {
        // Only neighbours are compared, so the order of events survives: Enter, Stay, Stay, Exit
        // becomes Enter, Stay, Exit, and a second Enter after an Exit still shows. Two partners
        // whose messages alternate would not fold.
        std::vector<std::string> out;
        for (const auto& n : notes)
            if (out.empty() || out.back() != n) out.push_back(n);
        return out;
    }
    // Matches the whole "Message:other" text. It complements runs(), which would hide the same
    // message sent twice in a row.
    int count(const std::string& note) const { return int(std::count(notes.begin(), notes.end(), note)); }

    // Messages are bound by name, so a handler left out here would leave no notes, and a test that
    // expects silence would pass for the wrong reason.
    static void describe(TypeBuilder<ContactJournal>& t) {
        t.message("OnTriggerEnter", &ContactJournal::OnTriggerEnter)
            .message("OnTriggerStay", &ContactJournal::OnTriggerStay)
            .message("OnTriggerExit", &ContactJournal::OnTriggerExit)
            .message("OnCollisionEnter", &ContactJournal::OnCollisionEnter)
            .message("OnCollisionStay", &ContactJournal::OnCollisionStay)
            .message("OnCollisionExit", &ContactJournal::OnCollisionExit);
    }

private:
    void note(const char* what, SceneObject* other) {
        // The name is copied into the note at once, so the journal stays readable after the other
        // object is gone. A null partner is written as "none".
        notes.push_back(std::string(what) + ":" + (other ? other->name() : "none"));
        // This must come after the push above, which still reads the other object's name. Wrapping
        // what in a std::string compares the text; comparing two char pointers would compare
        // addresses.
        if (destroyOtherOnEnter && other && std::string(what) == "OnTriggerEnter") game().destroy(other);
    }
};
KH_COMPONENT(ContactJournal)

namespace {

using Notes = std::vector<std::string>;

// Each test gets a fresh game with a physics system and no scene. Objects are built with box(),
// listeners are attached with journal(), and nothing steps until frames() is called.
class PhysicsSystemTest : public ::testing::Test {
protected:
    // The game takes ownership of the system; physics is only a borrowed pointer, valid as long as
    // game lives.
    PhysicsSystemTest() { physics = game.addSubsystem(std::make_unique<PhysicsSystem>()); }

    // The position is a world position even when a parent is given. The trigger flag is written as
    // a plain field, while the size goes through its setter.
    SceneObject* box(const char* name, Vec3 position, Vec2 size = {1, 1}, bool trigger = false,
                     SceneObject* parent = nullptr) {
        SceneObject* o = game.createObject(name, parent);
        o->setPosition(position);
        auto* c = o->add<BoxCollider>();
        c->isTrigger = trigger;
        c->setSize(size);
        return o;
    }
    // Reuses a journal that is already there, so asking twice for the same object does not attach
    // a second listener and split the checks over two lists.
    static ContactJournal* journal(SceneObject* o) {
        auto* j = o->get<ContactJournal>();
        return j ? j : o->add<ContactJournal>();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) game.frame(1.0f / 60);
    }

    Game game;
    PhysicsSystem* physics = nullptr;
};

// ---------------------------------------------------------------- triggers

// An item the game moves by hand over a trigger area and on past it, neither with a body:
// moved by world position (a drag) or by local position under a parent (a tween).
struct MoveCase {
    const char* name;
    // Chooses which setter moves the item: local position under a displaced parent, or world
    // position without one. Both must lead to the same messages.
    bool underParent;
};

class MovedItemTest : public PhysicsSystemTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(MovedItemTest, EntersStaysAndLeavesTheTarget) {
    SceneObject* target = box("target", {0, 0, 0}, {2, 2}, true);
    SceneObject* parent = GetParam().underParent ? game.createObject("carrier") : nullptr;
    // The carrier is moved off the origin so that local and world positions differ. With the
    // carrier at zero, a collider that wrongly followed local positions would go unnoticed.
    if (parent) parent->setPosition({1, 0.5f, 0});
    SceneObject* item = box("item", {5, 0, 0}, {1, 1}, false, parent);
    auto* targetNotes = journal(target);
    auto* itemNotes = journal(item);
    frames(3);
    EXPECT_TRUE(targetNotes->notes.empty()) << "nothing overlaps yet";

    // The item goes from x = 5 to x = -5 in steps of 0.1, one frame each. The target reaches 1
    // from its centre and the item 0.5, so they overlap between x = 1.5 and x = -1.5, about 30
    // frames, which leaves plenty of room for stay messages.
    for (int i = 0; i <= 100; ++i) {
        const Vec3 world{5 - 0.1f * float(i), 0, 0};
        // Subtracting the position is enough because the carrier is neither turned nor scaled:
        // world (5, 0) becomes local (4, -0.5).
        if (parent)
            item->setLocalPosition(world - parent->position());
        else
            item->setPosition(world);
        frames(1);
    }
    EXPECT_EQ(targetNotes->runs(), (Notes{"OnTriggerEnter:item", "OnTriggerStay:item", "OnTriggerExit:item"}));
    EXPECT_EQ(itemNotes->runs(), (Notes{"OnTriggerEnter:target", "OnTriggerStay:target", "OnTriggerExit:target"}));
    // runs() folds neighbouring repeats, so these counts are what prove that enter and exit came
    // exactly once.
    EXPECT_EQ(targetNotes->count("OnTriggerEnter:item"), 1);
    EXPECT_EQ(targetNotes->count("OnTriggerExit:item"), 1);
}

INSTANTIATE_TEST_SUITE_P(ByHand, MovedItemTest,
                         ::testing::Values(MoveCase{"dragged", false}, MoveCase{"tweened", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsSystemTest, TwoStillCollidersNeverTrigger) {
    // The boxes overlap from the first frame, b lying between x = 0 and x = 1 inside a. With no
    // body on either and no movement, that alone must not start a contact.
    SceneObject* a = box("a", {0, 0, 0}, {2, 2}, true);
    auto* notes = journal(a);
    box("b", {0.5f, 0, 0});
    frames(10);
    EXPECT_TRUE(notes->notes.empty());
}

TEST_F(PhysicsSystemTest, DeactivatedItemLeavesAndComesBack) {
    SceneObject* target = box("target", {0, 0, 0}, {2, 2}, true);
    SceneObject* item = box("item", {5, 0, 0});
    auto* itemNotes = journal(item);
    auto* targetNotes = journal(target);
    frames(2);
    item->setPosition({0.3f, 0, 0});
    frames(3);
    ASSERT_EQ(targetNotes->runs(), (Notes{"OnTriggerEnter:item", "OnTriggerStay:item"}));

    item->setActive(false);
    // Taken after the switch-off, so the check below covers the frames that follow, in which the
    // target gets its exit and the item must get nothing.
    const size_t itemSeen = itemNotes->notes.size();
    frames(3);
    EXPECT_EQ(targetNotes->runs().back(), "OnTriggerExit:item");
    EXPECT_EQ(itemNotes->notes.size(), itemSeen) << "an inactive object hears nothing";

    // Emptied so that the check below sees only the return. The item comes back where it was,
    // without moving, and that still has to count as a new enter.
    targetNotes->notes.clear();
    item->setActive(true);
    frames(3);
    EXPECT_EQ(targetNotes->runs(), (Notes{"OnTriggerEnter:item", "OnTriggerStay:item"}));
}

// Destroyed before the step (in an update) or after it (by a receiver of the enter notice):
// either way the other side hears the exit with the object still readable, and nothing breaks.
TEST_F(PhysicsSystemTest, DestroyedMidOverlapGivesThePartnerAnExit) {
    for (bool byReceiver : {false, true}) {
        SCOPED_TRACE(byReceiver ? "destroyed by a receiver" : "destroyed between frames");
        // Each round builds its own game, so that objects and colliders of the first round cannot
        // disturb the collider count at the end of the second.
        Game local;
        auto* system = local.addSubsystem(std::make_unique<PhysicsSystem>());
        SceneObject* target = local.createObject("target");
        target->add<BoxCollider>()->isTrigger = true;
        auto* targetNotes = target->add<ContactJournal>();
        SceneObject* item = local.createObject("item");
        item->setPosition({4, 0, 0});
        item->add<CircleCollider>();
        auto* itemNotes = item->add<ContactJournal>();
        itemNotes->destroyOtherOnEnter = false;
        for (int i = 0; i < 3; ++i) local.frame(1.0f / 60);
        // Set only now, after the frames in which nothing overlapped. In the receiver round the
        // item is then destroyed within the three frames below, as soon as the target hears the
        // enter.
        targetNotes->destroyOtherOnEnter = byReceiver;
        item->setPosition({0.2f, 0, 0});
        for (int i = 0; i < 3; ++i) local.frame(1.0f / 60);
        if (!byReceiver) {
            ASSERT_EQ(targetNotes->runs(), (Notes{"OnTriggerEnter:item", "OnTriggerStay:item"}));
            local.destroy(item);
            local.frame(1.0f / 60);
        }
        EXPECT_EQ(local.find("item"), nullptr);
        EXPECT_EQ(targetNotes->runs().back(), "OnTriggerExit:item");
        EXPECT_EQ(targetNotes->count("OnTriggerExit:item"), 1);
        const size_t seen = targetNotes->notes.size();
        for (int i = 0; i < 5; ++i) local.frame(1.0f / 60);
        EXPECT_EQ(targetNotes->notes.size(), seen) << "no notice about a freed object";
        // Only the target's collider may be left; the destroyed item's must be gone from the
        // physics world too, not just from the scene.
        EXPECT_EQ(system->world().colliderCount(), 1u);
    }
}

// ---------------------------------------------------------------- bodies

TEST_F(PhysicsSystemTest, FallingBoxLandsStaysAndLeavesWhenLifted) {
    SceneObject* floor = box("floor", {0, 0, 0}, {10, 1});
    // The floor's top is at y = 0.5 and the crate is 0.5 from centre to edge, so it comes to rest
    // at y = 1. Falling 2 units takes about 0.64 s, and the 120 frames give it 2 s to settle.
    SceneObject* crate = box("crate", {0, 3, 2});
    auto* body = crate->add<Rigidbody>();
    auto* crateNotes = journal(crate);
    auto* floorNotes = journal(floor);
    frames(120);

    EXPECT_NEAR(crate->position().y, 1.0f, 0.05f) << "resting on the floor's top";
    EXPECT_FLOAT_EQ(crate->position().z, 2.0f) << "depth is the game's, not the body's";
    EXPECT_EQ(crateNotes->runs(), (Notes{"OnCollisionEnter:floor", "OnCollisionStay:floor"}));
    EXPECT_EQ(crateNotes->count("OnCollisionEnter:floor"), 1);

    // Must come before the frames below: a body still under gravity would sink about 0.03 in five
    // frames, far more than the 1e-4 allowed.
    body->makeKinematic();
    crate->setPosition({0, 5, 2});
    frames(5);
    EXPECT_EQ(crateNotes->runs().back(), "OnCollisionExit:floor");
    EXPECT_NEAR(crate->position().y, 5.0f, 1e-4f) << "a kinematic body stays where it is put";
    EXPECT_EQ(floorNotes->runs(), (Notes{"OnCollisionEnter:crate", "OnCollisionStay:crate", "OnCollisionExit:crate"}));
}

struct MotionCase {
    const char* name;
    float gravityScale;
    Vec2 constantForce;
    Vec2 oneStepForce;
    Vec2 expectVelocity;  // after one second (one-step force: after its step)
};

class BodyMotionTest : public PhysicsSystemTest, public ::testing::WithParamInterface<MotionCase> {};

TEST_P(BodyMotionTest, MovesAsItsForcesSay) {
    const MotionCase& c = GetParam();
    SceneObject* ball = game.createObject("ball");
    ball->setPosition({0, 10, 0});
    ball->add<CircleCollider>();
    auto* body = ball->add<Rigidbody>();
    body->mass = 2;
    body->gravityScale = c.gravityScale;  // as a field: applied at the next step
    if (c.constantForce != Vec2{}) ball->add<ConstantForce>()->force = c.constantForce;
    if (c.oneStepForce != Vec2{}) body->addForce(c.oneStepForce);
    // Fifty frames of 0.02 s make one second. Gravity gives -9.81 whatever the mass, and the
    // constant force 2 / 2 x 1 s = 1. The one-step force acts once, 100 x 0.02 / 2 = 1, and that
    // speed must then hold for the other 49 steps.
    for (int i = 0; i < 50; ++i) game.frame(0.02f);
    EXPECT_NEAR(body->velocity().x, c.expectVelocity.x, 0.05f);
    EXPECT_NEAR(body->velocity().y, c.expectVelocity.y, 0.05f);
    if (c.expectVelocity == Vec2{}) {
        EXPECT_FLOAT_EQ(ball->position().y, 10.0f) << "floats in place";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Forces, BodyMotionTest,
    ::testing::Values(MotionCase{"gravity", 1, {}, {}, {0, -9.81f}}, MotionCase{"noGravity", 0, {}, {}, {0, 0}},
                      // a = F / m = 1 per second squared
                      MotionCase{"constantForce", 0, {2, 0}, {}, {1, 0}},
                      // one step's worth: impulse F x 0.02 s over m = 2
                      MotionCase{"oneStepForce", 0, {}, {100, 0}, {1, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsSystemTest, UnsimulatedBodyStandsStillAndMeetsNothing) {
    SceneObject* target = box("target", {0, 0, 0}, {2, 2}, true);
    auto* notes = journal(target);
    SceneObject* ball = box("ball", {0, 0.5f, 0});
    auto* body = ball->add<Rigidbody>();
    body->simulated = false;
    frames(30);
    EXPECT_FLOAT_EQ(ball->position().y, 0.5f);
    EXPECT_TRUE(notes->notes.empty());
    // The ball's box covers this point as well, yet the target is found: while its body is not
    // simulated, the ball is left out of ray tests too.
    EXPECT_EQ(physics->hitWorld({0, 0.5f}), target);
    body->setSimulated(true);
    frames(3);
    EXPECT_LT(ball->position().y, 0.5f);
    EXPECT_EQ(notes->notes.front(), "OnTriggerEnter:ball");
}

TEST_F(PhysicsSystemTest, SceneDataSetsTheComponents) {
    SceneLibrary library({std::string(KH_SOURCE_DIR) + "/data", std::string(KH_SOURCE_DIR) + "/game/levels"});
    const auto errors = library.loadText(game, R"(
object "floor" { position 0 -1; BoxCollider { size 10 1; offset 0 0.5 } }
object "wedge" { PolygonCollider { points [ [0 0] [1 0] [0 1] ]; isTrigger true } }
object "ball" {
  position 0 4
  CircleCollider { radius 0.25 }
  Rigidbody { bodyType Dynamic; gravityScale 0.5; fixedRotation true }
  ConstantForce { force 1 0 }
}
object "off" { BoxCollider { enabled false } }
)",
                                         "physics.scene");
    // The message is built only when the check fails, so front() is never called on an empty list.
    ASSERT_TRUE(errors.empty()) << errors.front();
    auto* body = game.find("ball")->get<Rigidbody>();
    EXPECT_EQ(body->bodyType, BodyType::Dynamic);
    EXPECT_FLOAT_EQ(body->gravityScale, 0.5f);
    EXPECT_FLOAT_EQ(game.find("floor")->get<BoxCollider>()->size.x, 10.0f);
    EXPECT_EQ(game.find("wedge")->get<PolygonCollider>()->points.size(), 3u);
    frames(10);
    EXPECT_LT(game.find("ball")->position().y, 4.0f);
    EXPECT_GT(game.find("ball")->position().x, 0.0f);
    EXPECT_EQ(physics->hitWorld({0.2f, 0.2f}), game.find("wedge"));
    // The box centre is at -1 + 0.5 = -0.5, so it spans y from -1 to 0 and holds -0.4. Without the
    // offset it would end at -0.5 and the point would miss.
    EXPECT_EQ(physics->hitWorld({3, -0.4f}), game.find("floor")) << "offset lifts the floor's box";
    EXPECT_EQ(physics->hitWorld({0, 0}), game.find("wedge")) << "the disabled box of \"off\" is not hit";
}

// ---------------------------------------------------------------- ray tests

// Screen pixels: 100 per world unit, the world origin at (360, 600).
class HitTest : public PhysicsSystemTest {
protected:
    HitTest() {
        auto mapping = std::make_shared<ScreenMapping>();
        // Must stay the exact inverse of worldToScreen below and agree with screenOf(): world
        // (0.2, 0) is pixel (380, 600) and back again.
        mapping->screenToWorld = [](Vec2 px) { return Vec3((px - Vec2{360, 600}) / 100, 0); };
        mapping->worldToScreen = [](Vec3 w) { return w.xy() * 100 + Vec2{360, 600}; };
        game.provide<ScreenMapping>(mapping);
        // back covers x from -1 to 1 and front from -0.5 to 1.5, so x = 0.2 lies in both and x =
        // -0.8 only in back. front is a trigger, so these tests also show that ray tests find
        // triggers.
        back = box("back", {0, 0, 1}, {2, 2});
        front = box("front", {0.5f, 0, -1}, {2, 2}, true);
    }
    static Vec2 screenOf(Vec2 world) { return world * 100 + Vec2{360, 600}; }
    SceneObject* back = nullptr;
    SceneObject* front = nullptr;
};

TEST_F(HitTest, FindsTheNearestUsableCollider) {
    const Vec2 overlap = screenOf({0.2f, 0});
    EXPECT_EQ(physics->hitScreen(overlap), front) << "smaller z is nearer";
    EXPECT_EQ(physics->hitScreen(screenOf({-0.8f, 0})), back);
    EXPECT_EQ(physics->hitScreen(screenOf({5, 5})), nullptr);

    auto* frontBox = front->get<BoxCollider>();
    struct Case {
        const char* what;
        std::function<void()> apply, undo;
    } cases[] = {
        {"disabled", [&] { frontBox->setColliderEnabled(false); }, [&] { frontBox->setColliderEnabled(true); }},
        {"shrunk to 0 x 0", [&] { frontBox->setSize({0, 0}); }, [&] { frontBox->setSize({2, 2}); }},
        {"inactive object", [&] { front->setActive(false); }, [&] { front->setActive(true); }},
    };
    // No frame runs between a change and its check, so each of these calls must take effect at
    // once. Undoing restores front for the next case.
    for (auto& c : cases) {
        c.apply();
        EXPECT_EQ(physics->hitScreen(overlap), back) << c.what;
        c.undo();
        EXPECT_EQ(physics->hitScreen(overlap), front) << "after undoing: " << c.what;
    }
}

// Fields written directly (scene data, playscripts) take effect at the next frame's first pick.
TEST_F(HitTest, BoxFieldsWrittenDirectlyTakeEffectInTheNextFrame) {
    auto* frontBox = front->get<BoxCollider>();
    struct Case {
        const char* what;
        std::function<void()> write;
        Vec2 at;
        SceneObject* found;
    } cases[] = {
        {"size", [&] { frontBox->size = {0.2f, 0.2f}; }, {0.2f, 0}, back},
        {"offset", [&] { frontBox->offset = {3, 0}; }, {3.5f, 0}, front},
        {"trigger", [&] { frontBox->isTrigger = false; }, {3.5f, 0}, front},
    };
    // The cases build on each other. Size 0.2 leaves front only x from 0.4 to 0.6, so 0.2 falls
    // through to back; the offset then puts that small box at 0.5 + 3 = 3.5.
    for (auto& c : cases) {
        frames(1);
        c.write();
        frames(1);
        EXPECT_EQ(physics->hitWorld(c.at), c.found) << c.what;
    }
    // A hit looks the same with or without the trigger flag, so the flag is read from the physics
    // world itself.
    EXPECT_FALSE(physics->world().colliderDef(frontBox->colliderId())->isTrigger);
}

TEST_F(HitTest, SeesAMoveMadeInTheSameFrame) {
    frames(2);
    back->setPosition({3, 3, 1});
    EXPECT_EQ(physics->hitWorld({3, 3}), back);
    // Only back covered this point, so a miss proves that its old place was given up, not just
    // that the new one was added.
    EXPECT_EQ(physics->hitScreen(screenOf({-0.8f, 0})), nullptr);
}

TEST_F(HitTest, InterfaceObjectsAreFoundToo) {
    SceneObject* slot = box("slot", {-2, -4, 0}, {1, 1});
    slot->setLayer(30);
    EXPECT_EQ(physics->hitScreen(screenOf({-2, -4})), slot);
}

// With an interface camera of its own, interface objects are found in its units, before the world.
TEST_F(PhysicsSystemTest, InterfaceObjectsGoThroughTheInterfaceCamera) {
    auto* mainCamera = game.createObject("Main Camera")->add<Camera>();
    mainCamera->isMain = true;
    SceneObject* uiCamera = game.createObject("UI Camera");
    // Set 100 units aside, so that interface x = 100 and world x = 0 share the screen centre. A
    // pick there has both slot and ground to choose from.
    uiCamera->setPosition({100, 0, 0});
    auto* ui = uiCamera->add<Camera>();
    ui->cullingLayers = LayerMask::only(kInterfaceLayer);
    ui->depth = 1;

    SceneObject* slot = box("slot", {100, 0, 0});
    slot->setLayer(kInterfaceLayer);
    SceneObject* ground = box("ground", {0, 0, 0}, {4, 4});
    SceneObject* stray = box("stray", {100, 3, 0});  // a world object where the interface is
    const Vec2 centre = mainCamera->worldToScreen({0, 0, 0});
    EXPECT_EQ(physics->hitScreen(centre), slot);
    EXPECT_EQ(physics->hitWorld({0, 0}), slot) << "the slot is drawn over that world point";
    slot->get<BoxCollider>()->setColliderEnabled(false);
    EXPECT_EQ(physics->hitScreen(centre), ground);
    EXPECT_EQ(physics->hitScreen(ui->worldToScreen({100, 3, 0})), nullptr) << stray->name() << " is no interface object";
}

TEST_F(HitTest, ThroughObjectRestoresTheCollidersFlagExactly) {
    const Vec2 overlap = screenOf({0.2f, 0});
    auto* frontBox = front->get<BoxCollider>();
    EXPECT_EQ(physics->hitThroughObject(overlap, front), back);
    EXPECT_TRUE(frontBox->colliderEnabled());
    EXPECT_EQ(physics->hitScreen(overlap), front);

    frontBox->setColliderEnabled(false);
    EXPECT_EQ(physics->hitThroughObject(overlap, front), back);
    EXPECT_FALSE(frontBox->colliderEnabled()) << "a disabled collider stays disabled";
    EXPECT_EQ(physics->hitThroughObject(overlap, nullptr), back);
    // front is still disabled and back is looked through, so nothing is left to hit.
    EXPECT_EQ(physics->hitWorldThroughObject({0.2f, 0}, back), nullptr);
}

// A dragged item looks under itself every frame while it lies in a trigger area: switching its
// collider off and on for the test must not end the overlap.
TEST_F(HitTest, LookingThroughADraggedItemKeepsItsOverlap) {
    SceneObject* item = box("item", {6, 0, -2});
    frames(2);
    auto* notes = journal(front);
    // The item stays nearest at z = -2 and covers x = 0.6 all along, so each look has to pass
    // through it to reach front. The look falls between the move and the frame, where a collider
    // left off, or an overlap dropped, would show up as an exit and a second enter.
    for (int i = 0; i < 20; ++i) {
        item->setPosition({0.6f + 0.01f * float(i), 0, -2});
        EXPECT_EQ(physics->hitThroughObject(screenOf({0.6f, 0}), item), front);
        frames(1);
    }
    EXPECT_EQ(notes->runs(), (Notes{"OnTriggerEnter:item", "OnTriggerStay:item"}));
}

}  // namespace
}  // namespace kh
