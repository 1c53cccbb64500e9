// The digit lock as a level carries it: a touch listener on its collider zooms it, digit buttons
// call it through their event lists, and the right code opens the level's door.
#include "engine/audio/audio_source.h"
#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "game/interaction/digital_lock_controller.h"
#include "game/interaction/touch_listener.h"
#include "game/shell/exit.h"
#include "tests/interaction/interaction_fixture.h"

namespace kh {
namespace {

// Text for one button, to be placed inside Lock, which is why the event passes it as "Lock/" plus
// its name. The buttons differ in name and place alone, so the name is what tells the lock which
// one was pressed.
std::string button(const char* name, float x, float y) {
    return std::string("object \"") + name + "\" { position " + std::to_string(x) + " " + std::to_string(y) +
           " -0.1; BoxCollider { size 0.3 0.3 }; TouchListener { events { call \"Lock\" "
           "Digital_lock_controller.onNumClick \"Lock/" + name + "\" } } }\n";
}

// Zoomed, the lock stands at (0, 0.5) at scale 1.2 with its collider above it at (0, 1), clear of
// the buttons in its lower half.
std::string lockScene() {
    // The clips loop so that isPlaying stays true until something stops them and a test can ask
    // after a wait. The buttons are joined on before Lock's closing brace, which makes them its
    // children.
    return R"(
object "Furniture" { LevelFurniture { exit "Exit"; inventory "Exit"; toolbox "Exit" } }
object "Exit" { Exit { isTouchToOpen false } }
object "Items" { EventProbe { } }
object "sounds" {
  object "toolbox" { AudioSource { clip "click"; loop true } }
  object "error" { AudioSource { clip "buzz"; loop true } }
  object "magic" { AudioSource { clip "chime"; loop true } }
}
object "display" { position 0 4; Label { text "" } }
object "lock_collider" { position 2 -3 0; BoxCollider { size 1 1 }
  TouchListener { events { call "Lock" Digital_lock_controller.onClick } } }
object "Lock" {
  position 2 -3 0.5
  Sprite { picture roundbox; size 1 1 }
  AudioSource { clip "beep"; loop true }
  Digital_lock_controller {
    toolboxAudio "sounds/toolbox"; lock_collider "lock_collider"; errorAudio "sounds/error"; magicAudio "sounds/magic"
    items "Items"; password "312"; text "display"
  }
)" + button("1", -0.3f, -0.3f) +
           button("2", 0, -0.3f) + button("3", 0.3f, -0.3f) + button("C", 0, -0.1f) + "}\n";
}

class DigitLock : public InteractionTest {
protected:
    void SetUp() override {
        load(lockScene());
        lock = &comp<Digital_lock_controller>("Lock");
    }
    std::string display() { return comp<Label>("display").text; }
    bool playing(const char* path) { return comp<AudioSource>(path).isPlaying(); }
    // A looping clip started earlier would still count as playing; stopping them all makes the
    // next check speak for the step just run.
    void silence() {
        for (const char* path : {"Lock", "sounds/toolbox", "sounds/error", "sounds/magic"}) comp<AudioSource>(path).stop();
    }
    Digital_lock_controller* lock = nullptr;
};

void expectNear(Vec3 a, Vec3 b, const char* what) {
    EXPECT_NEAR(a.x, b.x, 1e-4f) << what;
    EXPECT_NEAR(a.y, b.y, 1e-4f) << what;
    EXPECT_NEAR(a.z, b.z, 1e-4f) << what;
}

TEST_F(DigitLock, TapTogglesTheZoom) {
    SceneObject& self = object("Lock");
    play("tap lock_collider\nwait 0.6");
    EXPECT_TRUE(lock->zoomed());
    expectNear(self.position(), {0, 0.5f, 0.5f}, "zoomed in, at its own depth");
    expectNear(self.localScale(), {1.2f, 1.2f, 1}, "zoomed scale");
    expectNear(object("lock_collider").position(), {0, 1, 0.1f}, "the collider jumps in front");
    EXPECT_EQ(comp<Sprite>("Lock").sortingOrder, 1);

    play("tap lock_collider\nwait 0.6");
    EXPECT_FALSE(lock->zoomed());
    expectNear(self.position(), {2, -3, 0.5f}, "the zoom returns to the recorded z");
    expectNear(self.localScale(), {1, 1, 1}, "start scale");
    expectNear(object("lock_collider").position(), {2, -3, 0}, "collider back");
    EXPECT_EQ(comp<Sprite>("Lock").sortingOrder, 0);
}

TEST_F(DigitLock, ClearAndWrongCodeLockInputForHalfASecond) {
    // Zooming comes first, since the collider at z 0 lies over the buttons at z 0.4. Zoomed,
    // button 1 stands at (-0.3 * 1.2, 0.5 - 0.3 * 1.2) = (-0.36, 0.14), below the collider's lower
    // edge at 0.5.
    play("tap lock_collider\nwait 0.6\ntap Lock/1\ntap Lock/2");
    EXPECT_EQ(display(), "12");
    EXPECT_TRUE(playing("Lock")) << "each press plays the lock's sound";
    play("tap Lock/C");
    EXPECT_EQ(display(), "") << "C empties the display and is no digit";

    silence();
    // Right digits in the wrong order. The third one fills the code's length and sets off the
    // check; with two digits nothing was judged.
    play("tap Lock/1\ntap Lock/2\ntap Lock/3");
    EXPECT_EQ(display(), "123");
    EXPECT_TRUE(lock->showingError());
    EXPECT_TRUE(playing("sounds/error"));

    silence();
    play("tap Lock/3");
    EXPECT_EQ(display(), "123") << "presses during the error do nothing";
    EXPECT_FALSE(playing("Lock")) << "and play no sound";
    play("wait 0.5");
    EXPECT_EQ(display(), "");
    EXPECT_FALSE(lock->showingError());
    play("tap Lock/2");
    EXPECT_EQ(display(), "2") << "input is taken again";
}

TEST_F(DigitLock, RightCodeOpensTheDoorAndReturnsTheLockToZeroDepth) {
    play("tap lock_collider\nwait 0.6\ntap Lock/3\ntap Lock/1\ntap Lock/2");
    EXPECT_EQ(display(), "312");
    EXPECT_TRUE(playing("sounds/magic"));
    EXPECT_FALSE(comp<TouchListener>("lock_collider").isTouch) << "the zoom is off for good";

    play("wait 1.1");  // "open" after 0.5 s, then a 0.5 s way back
    // A tap on the collider brings the lock back to z 0.5, open brings it to 0, so the depth tells
    // the two ways back apart.
    expectNear(object("Lock").position(), {2, -3, 0}, "open puts the lock back at z 0");
    expectNear(object("lock_collider").position(), {2, -3, 0}, "collider back");
    EXPECT_EQ(lines("onOpenDoor Items"), 1);
    EXPECT_FALSE(comp<Exit>("Exit").opened());

    play("tap lock_collider\nwait 0.6");
    expectNear(object("Lock").position(), {2, -3, 0}, "taps on the lock no longer zoom it");

    play("wait 2");  // two seconds after the lock told `items`, the door's one-second opening
    // The waits come to 1.1 + 0.6 + 2 = 3.7 s, just past the 0.5 s before open, the two seconds
    // after it and the door's one: about 3.5 s.
    EXPECT_TRUE(comp<Exit>("Exit").opened());
    EXPECT_TRUE(playing("sounds/toolbox"));
    EXPECT_EQ(count("Digital_lock_controller:"), 0) << "no faults on the way";
}

TEST_F(DigitLock, WithoutItemsTheDoorFollowsSooner) {
    lock->items = ObjectRef();
    // Calling open directly skips the code and its half second. With no items to tell, the door is
    // open after 1 + 1 = 2 s, so it is still closed at 1.9 and open by 2.1.
    lock->open();
    play("wait 1.9");
    EXPECT_FALSE(comp<Exit>("Exit").opened());
    play("wait 0.2");  // one second to the lock's call, one more for the door
    EXPECT_TRUE(comp<Exit>("Exit").opened());
}

// Mistakes in the scene are errors (a playscript fails on them); the lock does not follow them.
TEST_F(DigitLock, MistakesAreErrorsNotFollowed) {
    lock->items = ObjectRef(&object("sounds"));
    lock->open();
    EXPECT_EQ(count("Digital_lock_controller: sounds has no receiver of onOpenDoor"), 1);
    lock->lock_collider = ObjectRef();
    lock->onClick();
    EXPECT_FALSE(lock->zoomed());
    object("Furniture").setActive(false);
    game().destroy(&object("Furniture"));
    // Lets the destroy take effect before openDoor looks. The Exit object is still in the scene,
    // but the lock reaches its door through the furniture.
    frames(1);
    lock->openDoor();
    EXPECT_EQ(count("Digital_lock_controller: the scene has no door to open"), 1);
    // The missing receiver and the missing door; onClick without a collider adds no error.
    EXPECT_EQ(game().log().errors().size(), 2u);
}

}  // namespace
}  // namespace kh
