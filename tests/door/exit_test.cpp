// The door: what opens it and what does not, the opening sequence, the progress it writes and
// where its exit button leads.
#include "engine/anim/animator.h"
#include "game/inventory/entity.h"
#include "game/shell/exit.h"
#include "tests/door/door_test_support.h"

namespace kh::door_test {

namespace {

// Looks the door and the items up afresh at each call, so a lookup still works after an item has
// moved between the scene and the bar. The object has to exist in the open scene, since the result
// of obj is used directly.
class ExitTest : public LevelTest {
protected:
    Exit* door() { return obj("Exit")->get<Exit>(); }
    Entity* item(const std::string& name) { return obj(name)->get<Entity>(); }
};

// Level id 100 with a door that no tap reaches.
const char* kUntouchableDoor = R"(
instance "LevelFurniture" { object "Exit" { Exit { isTouchToOpen false; requiredObjectToOpen "key" } } }
object "Items" {
  object "key" { position -2 -1.5; BoxCollider { size 0.9 0.9 }; Entity { }; Sprite { picture "emoji:🔑"; size 0.8 0.8 } }
}
)";

}  // namespace

TEST_F(ExitTest, DoorThatNeedsTheKeyRefusesTapsAndOtherItems) {
    open("Level099");
    // The apple is tapped first and takes slot 1, the key slot 2, so the first drag brings the
    // door the wrong item.
    play(R"(
        tap Exit
        wait 1.5
        expect door closed
        tap Items/apple
        tap Items/key
        wait 1
        drag "slot 1" Exit
        wait 1.5
        expect door closed
        expect nolog has been opened
    )");
    // The refused apple goes back to the bar; it is neither used up nor left in the scene.
    EXPECT_TRUE(item("apple")->IsInInventory());
    EXPECT_TRUE(obj("apple")->activeSelf());
    play(R"(
        drag "slot 2" Exit
        frames 2
        expect door open
        expect inactive key
        expect active LevelFurniture/Exit/arrow
        expect active LevelFurniture/Exit/exitButton
        expect active LevelFurniture/Exit/exitBackground
    )");
    // The key that opened the door is used up: inactive, out of the bar and without a parent.
    EXPECT_FALSE(item("key")->IsInInventory());
    EXPECT_EQ(obj("key")->parent(), nullptr);
    EXPECT_TRUE(item("apple")->IsInInventory());
    // One second is enough for the door to reach its open state, with the leaf narrowed to less
    // than 0.2 in x.
    frames(60);
    EXPECT_EQ(obj("LevelFurniture/Exit/door")->get<Animator>()->currentState(), "open");
    EXPECT_LT(obj("LevelFurniture/Exit/door/leaf")->localScale().x, 0.2f);
}

TEST_F(ExitTest, UntouchableDoorStillOpensFromTheLevelScript) {
    openText("Level096", kUntouchableDoor);
    EXPECT_FALSE(door()->IsTouchToOpen());
    play(R"(
        tap Exit
        tap Items/key
        wait 1
        drag "slot 1" Exit
        wait 1.5
        expect door closed
    )");
    // isTouchToOpen false also rejects the required item, and the key is kept.
    EXPECT_TRUE(item("key")->IsInInventory());
    // The delay is one second: at 0.9 s the door is still closed, at 1.1 s it is open.
    play(R"(
        call Exit openDelayed_1
        wait 0.9
        expect door closed
        wait 0.2
        expect door open
    )");
    // Opening the door from a script does not make it tappable.
    EXPECT_FALSE(door()->IsTouchToOpen());
}

TEST_F(ExitTest, TappabilityFollowsTheCalls) {
    open("Level096");
    // No item is needed in this level, so once taps are enabled again a single one opens the door.
    play(R"(
        call Exit touchableDisable
        tap Exit
        frames 5
        expect door closed
        call Exit touchableEnable
        tap Exit
        frames 2
        expect door open
    )");
}

TEST_F(ExitTest, OpenDelayedTwiceOpensOnce) {
    open("Level096");
    // The second call comes at 0.5 s, while the first is still waiting, and the 2 s that follow
    // outlast both delays. The tap at the end tries a door that is already open.
    play(R"(
        call Exit openDelayed_1
        wait 0.5
        call Exit openDelayed_1
        wait 2
        expect door open
        tap Exit
        frames 5
    )");
    EXPECT_EQ(count("has been opened"), 2);  // this level Opened, the next Available: once each
}

TEST_F(ExitTest, FirstWinWritesOpenedThenAvailableAndTheNextAsLastLevel) {
    open("Level099");  // level id 94
    EXPECT_EQ(door()->getLevelId(), 94);
    EXPECT_EQ(pref("LastLevel"), 94);
    door()->open();
    // State 2 is the one logged as Opened, 1 the one logged as Available.
    EXPECT_EQ(pref("level094.state"), 2);
    EXPECT_EQ(pref("level095.state"), 1);
    EXPECT_EQ(pref("LastLevel"), 95);
    // The log runs the state's name straight on after "opened", without a space, and the search
    // text has to match that.
    int opened = firstLine("level 094 has been openedOpened");
    int available = firstLine("level 095 has been openedAvailable");
    // firstLine gives -1 for a missing line, which would let the comparison below pass, so the
    // first line is asserted to exist.
    ASSERT_GE(opened, 0);
    EXPECT_GT(available, opened);
}

TEST_F(ExitTest, ReplayWritesNoProgress) {
    // The states are written before the scene opens, so the door finds its level already won.
    // LastLevel starts at 40 to show that entering the level sets it to 94.
    play("pref level094.state 2\npref level095.state 1\npref LastLevel 40");
    open("Level099");
    EXPECT_EQ(pref("LastLevel"), 94);  // written when the scene was entered
    play("tap Exit\nframes 2");        // no key needed: open it the way the level script does
    door()->open();
    EXPECT_TRUE(door()->opened());
    EXPECT_EQ(count("has been opened"), 0);
    // A first win would have moved this on to 95.
    EXPECT_EQ(pref("LastLevel"), 94);
    EXPECT_EQ(pref("level095.state"), 1);
}

TEST_F(ExitTest, NextLevelAlreadyOpenedKeepsItsStateAndTheLastLevel) {
    // Level 94 itself is not won yet, so opening the door still counts as a first win; just the
    // next level's state is preset.
    play("pref level095.state 2");
    open("Level099");
    door()->open();
    EXPECT_EQ(pref("level094.state"), 2);
    EXPECT_EQ(pref("level095.state"), 2);
    EXPECT_EQ(pref("LastLevel"), 94);
    // The one line is for level 94. Level 95 is not set back from 2 to 1, and so LastLevel does
    // not move on to it either.
    EXPECT_EQ(count("has been opened"), 1);
}

TEST_F(ExitTest, LastLevelWritesLevel101AndItsButtonGoesToTheMainMenu) {
    open("Level096");  // level id 100
    // The progress runs one id past the last level: 101 becomes available although the button
    // leads to the menu.
    play(R"(
        tap Exit
        frames 2
        expect door open
        expect pref level100.state 2
        expect pref level101.state 1
        expect pref LastLevel 101
        tap exitButton
        frames 2
        expect scene MainMenu
    )");
}

TEST_F(ExitTest, ExitButtonLeadsToTheNextLevelOfThePlayOrder) {
    open("Level099");  // id 94; id 95 is Level098
    door()->open();
    // Scene names do not follow the ids, as here the next level has the lower scene number, so the
    // button has to go by id.
    play("tap exitButton\nframes 2\nexpect scene Level098\nexpect pref LastLevel 95");
}

TEST_F(ExitTest, ExitButtonWithoutTheNextScenesFileGoesToTheMainMenu) {
    openText("Level001", "instance \"LevelFurniture\" { }");  // id 8; id 9 (Level027) has no file here
    door()->open();
    play("tap exitButton\nframes 2\nexpect scene MainMenu");
}

TEST_F(ExitTest, ExitEventsReachTheDoor) {
    openText("Level096", R"(
instance "LevelFurniture" { }
object "events" { ExitEvents { exit "Exit" } }
)");
    // The calls go to the events object, which passes them on to the door named in its exit field.
    play(R"(
        call events touchableDisable
        tap Exit
        frames 3
        expect door closed
        call events open
        expect door open
    )");
    // open works while taps are disabled, and leaves them disabled.
    EXPECT_FALSE(door()->IsTouchToOpen());
}

}  // namespace kh::door_test
