// The inventory bar through real input on the test level: picking items up into slots in order,
// the fly-in and the fit-to-slot scale, dragging items out and releasing them over objects that
// take them, refuse them or are not there, and the pick-up helpers.
#include <cmath>

#include "engine/anim/animation.h"
#include "engine/physics/box_collider.h"
#include "engine/render/label.h"
#include "game/inventory/entity.h"
#include "game/inventory/inventory.h"
#include "game/inventory/inventory_slot.h"
#include "game/inventory/item_listener.h"
#include "game/inventory/pick_up_inventory.h"
#include "game/shell/extra_manager.h"
#include "tests/door/door_test_support.h"
#include "tests/door/use_up_item.h"

namespace kh::door_test {

namespace {

// Starts each test on Level099. The slots count from 0 here but from 1 in the playscripts, so
// slot(0) is "slot 1" there. held gives the name of the item in a slot, or an empty string for a
// free one.
class InventoryTest : public LevelTest {
protected:
    void SetUp() override { open("Level099"); }
    Inventory* bar() { return obj("Inventory")->get<Inventory>(); }
    InventorySlot* slot(int i) { return bar()->getEntity().at(size_t(i)); }
    std::string held(int i) {
        Entity* e = slot(i)->get();
        return e ? e->object().name() : "";
    }
    Entity* item(const std::string& name) { return obj(name)->get<Entity>(); }
};

void expectNear(Vec3 a, Vec3 b, const char* what) {
    EXPECT_NEAR(a.x, b.x, 1e-3f) << what;
    EXPECT_NEAR(a.y, b.y, 1e-3f) << what;
    EXPECT_NEAR(a.z, b.z, 1e-3f) << what;
}

}  // namespace

TEST_F(InventoryTest, DoorNumberShowsTheLevelId) {
    EXPECT_EQ(obj("door_number")->get<Label>()->text, "DOOR 94");
    EXPECT_EQ(bar()->getEntity().size(), 5u);
}

TEST_F(InventoryTest, ItemsFillTheFirstFreeSlotAndAGapIsFilledNext) {
    // The fly-in lasts 0.7 s, so after one second the items are at rest and their positions can be
    // compared.
    play("tap Items/key\ntap Items/apple\ntap Items/coin\nwait 1");
    EXPECT_EQ(held(0), "key");
    EXPECT_EQ(held(1), "apple");
    EXPECT_EQ(held(2), "coin");
    EXPECT_EQ(held(3), "");
    SceneObject* apple = obj("apple");
    // The item becomes a child of its slot, which is why a local position of zero means the slot's
    // centre.
    EXPECT_EQ(apple->parent(), &slot(1)->object());
    EXPECT_EQ(apple->layer(), InventorySlot::LAYER_GUI);
    expectNear(apple->localPosition(), {0, 0, 0}, "in the slot's centre");
    EXPECT_EQ(apple->get<BoxCollider>()->size.x, 0);  // untouchable in the bar

    play("call apple remove\nframes 1");
    EXPECT_EQ(held(1), "");
    EXPECT_FALSE(apple->activeSelf());
    EXPECT_EQ(apple->parent(), nullptr);
    EXPECT_EQ(apple->layer(), InventorySlot::LAYER_DEFAULT);
    // The collider gets its size back on removal; left at zero, the item could not be tapped if it
    // returned to the scene.
    EXPECT_FLOAT_EQ(apple->get<BoxCollider>()->size.x, 0.9f);
    EXPECT_FALSE(item("apple")->IsInInventory());

    // The hammer takes the gap the apple left and not the free slot after the coin, and the coin
    // does not move up.
    play("tap Items/hammer\nwait 1");
    EXPECT_EQ(held(1), "hammer");
    EXPECT_EQ(held(2), "coin");
}

TEST_F(InventoryTest, PickUpMessageComesOnceAndASecondTapDoesNothing) {
    play("tap Items/key\nwait 1\ntap -2.4,-1.2\nframes 2");
    play("tap 84,491\nframes 2");  // where the key stood
    // If the key could still be tapped where it stood, a second message or a second filled slot
    // would show here.
    EXPECT_EQ(count("key OnInventoryPickUp"), 1);
    EXPECT_EQ(held(0), "key");
    EXPECT_EQ(held(1), "");
}

TEST_F(InventoryTest, PlankOfOnePointFourByPointSevenFitsAtHalfSize) {
    // 15 frames are 0.25 s, which lies between the clip's scale keys at 0.2 s and 0.3 s, where the
    // item is at its largest.
    play("tap Items/plank\nframes 15");
    SceneObject* plank = obj("plank");
    auto* anim = plank->get<Animation>();
    ASSERT_NE(anim, nullptr);
    EXPECT_TRUE(anim->isPlaying("pushToInventory"));
    EXPECT_GT(plank->localScale().x, 1.5f);  // popped up to about double size on the way
    play("wait 1");
    expectNear(plank->localScale(), {0.5f, 0.5f, 1}, "bar scale 70 / 140");
    expectNear(plank->localPosition(), {0, 0, 0}, "in the slot's centre");
}

TEST_F(InventoryTest, FlyInClipHasItsKeys) {
    // Looked up before the tap, because the pick-up moves the coin out of Items and this path
    // would no longer lead to it.
    SceneObject* coin = obj("Items/coin");
    play("tap Items/coin\nframes 1");
    const AnimationClip* clip = coin->get<Animation>()->clip("pushToInventory");
    ASSERT_NE(clip, nullptr);
    EXPECT_FLOAT_EQ(clip->duration(), 0.7f);
    struct Key {
        AnimChannel channel;
        std::vector<std::pair<float, float>> keys;  // time, value (nan: the item's own value)
    };
    // nan marks a key whose value depends on the item, so just its time is compared. It is tested
    // with isnan because nan does not compare equal to itself.
    const float start = NAN;
    // The rows stand in the order of the clip's curves, as the two are compared index by index.
    // Depth is settled by 0.3 s, while x and y set out at 0.2 s and arrive at 0.6 s.
    std::vector<Key> expected = {
        {AnimChannel::PositionX, {{0.2f, start}, {0.6f, 0}}},
        {AnimChannel::PositionY, {{0.2f, start}, {0.6f, 0}}},
        {AnimChannel::PositionZ, {{0, start}, {0.3f, 0}}},
        {AnimChannel::ScaleX, {{0, 1}, {0.2f, 2}, {0.3f, 2}, {0.7f, start}}},
        {AnimChannel::ScaleY, {{0, 1}, {0.2f, 2}, {0.3f, 2}, {0.7f, start}}},
        {AnimChannel::ScaleZ, {{0, 1}}},
    };
    // This has to be an ASSERT: the loop indexes the clip's curves by the expected count and would
    // run past the end of a shorter list.
    ASSERT_EQ(clip->curves.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        const AnimationCurve& curve = clip->curves[i];
        EXPECT_EQ(curve.path, "");
        EXPECT_EQ(curve.channel, expected[i].channel) << i;
        ASSERT_EQ(curve.keys.size(), expected[i].keys.size()) << i;
        for (size_t k = 0; k < curve.keys.size(); ++k) {
            EXPECT_FLOAT_EQ(curve.keys[k].time, expected[i].keys[k].first) << i << "/" << k;
            if (!std::isnan(expected[i].keys[k].second)) {
                EXPECT_FLOAT_EQ(curve.keys[k].value, expected[i].keys[k].second) << i << "/" << k;
            }
        }
    }
    // Curves 0 and 2 are the x and z positions, and their first keys ease in and out.
    EXPECT_EQ(clip->curves[0].keys[0].easing, KeyEasing::EaseInOut);
    EXPECT_EQ(clip->curves[2].keys[0].easing, KeyEasing::EaseInOut);
}

// The scale is the slot's 70 divided by the longer side times 100: 70 / 140 = 0.5 whichever side
// is the longer, and 70 / 35 = 2 for a small item. A size of zero gives 1 instead of a division by
// zero.
TEST_F(InventoryTest, FitToSlotScaleFollowsTheLongerSide) {
    struct Case {
        Vec2 size;
        float scale;
    } cases[] = {{{1.4f, 0.7f}, 0.5f}, {{0.7f, 1.4f}, 0.5f}, {{0.35f, 0.35f}, 2.0f}, {{0, 0}, 1.0f}};
    for (auto& c : cases) EXPECT_FLOAT_EQ(InventorySlot::inventoryScale(70, c.size), c.scale) << c.size.x;
}

TEST_F(InventoryTest, AcceptingListenerUsesTheItemUpAndActsBeforeItsEvents) {
    play(R"(
        tap Items/hammer
        wait 1
        drag "slot 1" Items/chest
        frames 2
        expect inactive Items/chest/lid
    )");
    int action = firstLine("chest OnInventoryAction");
    int events = firstLine("chest events");
    // A missing action line would be -1 and let the next comparison pass, so it is ruled out
    // first.
    ASSERT_GE(action, 0);
    EXPECT_GT(events, action);
    EXPECT_EQ(count("chest OnInventoryClick hammer"), 1);
    // Accepting the hammer frees its slot and deactivates the object, in contrast to the refused
    // key in the next test.
    EXPECT_EQ(held(0), "");
    EXPECT_FALSE(obj("hammer")->activeSelf());
    EXPECT_FALSE(item("hammer")->IsInInventory());
}

TEST_F(InventoryTest, RefusedOrDroppedOnNothingTheItemSnapsBack) {
    // The same key is released three times: over the chest, which refuses it, over the bush and
    // over empty space. Each later drag from slot 1 works just because the one before put the key
    // back.
    play(R"(
        tap Items/key
        wait 1
        drag "slot 1" Items/chest
        frames 2
        drag "slot 1" Items/bush
        frames 2
        drag "slot 1" 150,700
        frames 2
    )");
    EXPECT_EQ(count("chest OnInventoryClick key"), 1);
    EXPECT_EQ(count("bush OnInventoryClick key"), 1);
    EXPECT_EQ(count("OnInventoryClick"), 2);  // empty space got nothing
    EXPECT_EQ(count("chest OnInventoryAction"), 0);
    EXPECT_EQ(held(0), "key");
    expectNear(obj("key")->localPosition(), {0, 0, 0}, "back in the slot");
    // The slot must not stay active after the release.
    EXPECT_FALSE(slot(0)->IsActive());
    EXPECT_TRUE(obj("Items/chest/lid")->activeSelf());
}

TEST_F(InventoryTest, DraggedItemFollowsThePointerAndReportsWhatIsUnderIt) {
    // The drag is split into down, move and up so that the item can be checked while it is still
    // held. Hovering sends the bush drag messages; the click message comes with the release.
    play(R"(
        tap Items/apple
        wait 1
        down "slot 1"
        move Items/bush
        frames 2
        expect near apple Items/bush
        expect nolog bush OnInventoryClick
        up
        frames 1
    )");
    EXPECT_GE(count("bush OnInventoryDrag apple"), 3);  // every drag frame over it
    EXPECT_FALSE(slot(0)->IsActive());
    EXPECT_EQ(count("bush OnInventoryClick apple"), 1);
    EXPECT_EQ(held(0), "apple");
}

TEST_F(InventoryTest, DragOffsetLooksForTheTargetAwayFromTheFinger) {
    Entity* apple = item("Items/apple");
    // Both fields are set before the pick-up, so they are in place for the whole drag. The y of -1
    // moves the search for a target one unit down.
    apple->dragOffset = {0, -1};
    apple->isDragPosItem = true;
    play(R"(
        tap Items/apple
        wait 1
        down "slot 1"
        move Items/bush+0,110
        frames 2
        up
        frames 1
    )");
    EXPECT_GE(count("bush OnInventoryDrag apple"), 1);  // the bush is one unit below the finger
    EXPECT_EQ(count("bush OnInventoryClick"), 0);       // the release itself is under the finger
}

TEST_F(InventoryTest, UntouchableListenerAndTapsOnItDoNothing) {
    // The first tap hits the chest with nothing being dragged. The hammer returns to slot 1 after
    // the drag onto the disabled chest, which is what lets the second drag start from the same
    // slot.
    play(R"(
        tap Items/chest
        tap Items/hammer
        wait 1
        call Items/chest touchableDisable
        drag "slot 1" Items/chest
        frames 2
        expect nolog chest events
        expect active Items/chest/lid
        call Items/chest touchableEnable
        drag "slot 1" Items/chest
        frames 2
        expect log chest events
    )");
    // Two drags but one action: the chest got nothing while it was disabled.
    EXPECT_EQ(count("chest OnInventoryAction"), 1);
}

TEST_F(InventoryTest, TapOnAFilledSlotIsLogged) {
    play(R"(
        tap "slot 1"
        tap Items/coin
        wait 1
        tap "slot 1"
        expect log Inventory: click on slot - coin
    )");
    // The first tap met an empty slot and wrote no line, so the count is one and not two.
    EXPECT_EQ(count("Inventory: click on slot -"), 1);
}

TEST_F(InventoryTest, PutInPositionLeavesTheItemInTheScene) {
    play("tap Items/coin\nwait 1\ndrag \"slot 1\" Items/table\nframes 2");
    // Found by its bare name, since the coin has no parent after being put down and is no longer
    // under Items.
    SceneObject* coin = obj("coin");
    // Leaving the bar this way does not use the item up: the coin stays active in the scene, while
    // an accepted hammer is deactivated.
    EXPECT_TRUE(coin->activeSelf());
    EXPECT_EQ(coin->parent(), nullptr);
    EXPECT_EQ(coin->layer(), 0);
    expectNear(coin->position(), {0, -2.5f, -0.5f}, "put down on the table");
    EXPECT_EQ(held(0), "");
    EXPECT_FALSE(item("coin")->IsInInventory());
}

TEST_F(InventoryTest, RemoveActiveEntityDuringTheReleaseTakesTheReleasedItem) {
    // A level script on a well that uses up whatever it is given.
    SceneObject* well = game().createObject("well");
    well->setPosition({-0.5f, 0.5f, 0});
    well->add<BoxCollider>()->setSize({1, 1});
    well->add<UseUpItem>();
    // The released apple sits in the middle slot, so taking the first or the last item by mistake
    // would show in the checks below.
    play(R"(
        tap Items/key
        tap Items/apple
        tap Items/coin
        wait 1
        drag "slot 2" well
        frames 1
        expect log well used up apple
    )");
    EXPECT_EQ(held(0), "key");
    EXPECT_EQ(held(1), "");
    EXPECT_EQ(held(2), "coin");
    // The active slot is cleared once the release is over, which is why the call below finds
    // nothing to remove and leaves the key in place.
    EXPECT_EQ(bar()->getActiveSlot(), nullptr);
    EXPECT_EQ(bar()->removeActiveEntity(), nullptr);  // no release under way: nothing removed
    EXPECT_EQ(held(0), "key");
}

}  // namespace kh::door_test
