// The helpers around the bar: giving an item from another object, what a full bar refuses,
// the pick-up listener, items shown at scene size while dragged, items let go for a level's
// own animation, and the listener for loose items dragged within the scene.
#include "engine/physics/collider.h"
#include "game/inventory/entity.h"
#include "game/inventory/inventory.h"
#include "game/inventory/inventory_slot.h"
#include "game/inventory/pick_up_inventory.h"
#include "tests/door/door_test_support.h"

namespace kh::door_test {

namespace {

// Tests on Level099, opened afresh for each of them. The loose-item test uses the plain LevelTest
// instead, because it opens its own scene text.
class PickUpTest : public LevelTest {
protected:
    void SetUp() override { open("Level099"); }
    Entity* item(const std::string& name) { return obj(name)->get<Entity>(); }
    InventorySlot* slot(int i) { return obj("Inventory")->get<Inventory>()->getEntity().at(size_t(i)); }
    // Five items are enough: the full-bar test expects the ring to be refused after this. The
    // closing wait gives the pick-ups a second to finish.
    void fillTheBar() { play("tap Items/key\ntap Items/apple\ntap Items/coin\ntap Items/hammer\ntap Items/plank\nwait 1"); }
};

// The pond asks for the stone by path. The rock can be dragged in the same way but is not asked
// for, so it serves as the wrong item.
const char* kLooseStone = R"(
instance "LevelFurniture" { }
object "Items" {
  object "stone" { position -1.5 -1; BoxCollider { size 0.8 0.8 }; DragListener { }; InteractionItem { }
    Sprite { picture "emoji:🪨"; size 0.7 0.7 } }
  object "pond" { position 1.5 -1; BoxCollider { size 1.4 1 }; MessageLog { }
    ItemListener { requirementItem "Items/stone"; events { call "Items/pond" MessageLog.note "pond events" } } }
  object "rock" { position 0 -3; BoxCollider { size 0.8 0.8 }; DragListener { }; InteractionItem { } }
}
)";

}  // namespace

TEST_F(PickUpTest, DrawerGivesItsHiddenItemAndHidesItself) {
    play("tap Items/drawer\nwait 1\nexpect inactive Items/drawer\nexpect active ring\nexpect log ring collected");
    EXPECT_TRUE(item("ring")->IsInInventory());
    EXPECT_EQ(slot(0)->get(), item("ring"));
    EXPECT_EQ(count("ring collected"), 1);
}

TEST_F(PickUpTest, LockedDrawerIgnoresTouches) {
    obj("Items/drawer")->get<PickUpInventory>()->isLocked = true;
    play("tap Items/drawer\nwait 1\nexpect active Items/drawer\nexpect inactive Items/ring");
    EXPECT_FALSE(item("ring")->IsInInventory());
}

TEST_F(PickUpTest, FullBarRefusesAndAHiddenItemStaysHidden) {
    fillTheBar();
    EXPECT_FALSE(item("ring")->isPossiblePickUp());
    play("tap Items/drawer\nwait 1\nexpect active Items/drawer\nexpect inactive Items/ring\nexpect nolog ring collected");
    // Calling PickUp directly meets the same refusal as the tap on the drawer, and the failed try
    // must not switch the hidden ring on.
    EXPECT_FALSE(item("ring")->PickUp());
    EXPECT_FALSE(obj("ring")->activeSelf());
    EXPECT_FALSE(item("ring")->removeFromInventory());  // not in the bar: nothing changes
}

TEST_F(PickUpTest, ScaleOnTouchDownShowsTheSceneSizeWhileDragged) {
    item("plank")->scaleOnTouchDown = true;
    play("tap Items/plank\nwait 1");
    SceneObject& holder = slot(0)->object();
    // Sent straight to the slot's object, past the touch handling, so the slot's own reaction is
    // tested: scale 1 while held, back to 0.5 in the bar.
    holder.sendMessage("OnTouchDown", Vec2{50, 60});
    EXPECT_FLOAT_EQ(obj("plank")->localScale().x, 1);
    holder.sendMessage("OnTouchUp", Vec2{50, 60});
    EXPECT_FLOAT_EQ(obj("plank")->localScale().x, 0.5f);
}

TEST_F(PickUpTest, LetGoWithoutDeletingKeepsThePictureForAMoment) {
    play("tap Items/apple\nwait 1");
    Entity* apple = slot(0)->removeWithoutDeleteSprite();
    ASSERT_EQ(apple, item("apple"));
    EXPECT_TRUE(slot(0)->isEmpty());
    EXPECT_FALSE(apple->IsInInventory());
    // The slot is free at once but the object outlives the removal: still active 0.5 s later and
    // inactive by 0.7 s, so it is hidden somewhere between.
    play("wait 0.5\nexpect active apple\nwait 0.2\nexpect inactive apple");
}

TEST_F(LevelTest, ItemListenerTakesItsLooseItemOnce) {
    openText("Level096", kLooseStone);
    // The rock goes first to show that a wrong item sets nothing off, then is moved away. The
    // stone is dropped twice; the counts below cover the whole log, so the second drop must add
    // nothing.
    play(R"(
        drag Items/rock Items/pond
        frames 2
        expect nolog pond OnItemAction
        drag Items/rock 200,200
        drag Items/stone Items/pond
        frames 2
        expect log pond OnItemAction
        expect log pond events
        drag Items/stone 200,300
        drag Items/stone Items/pond
        frames 2
    )");
    EXPECT_EQ(count("pond OnItemAction"), 1);
    EXPECT_EQ(count("pond events"), 1);
    EXPECT_LT(firstLine("pond OnItemAction"), firstLine("pond events"));
    EXPECT_FALSE(obj("Items/pond")->get<Collider>()->colliderEnabled());
    EXPECT_TRUE(obj("Items/stone")->activeSelf());  // hideItem is off by default
}

}  // namespace kh::door_test
