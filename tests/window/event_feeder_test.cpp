// SDL events as the game's input: the mouse and fingers in game screen pixels (y up), keys, and
// the requests the window itself answers.
#include <gtest/gtest.h>

#include "engine/backend/sdl/sdl_event_feeder.h"
#include "engine/core/game.h"
#include "engine/input/input.h"

namespace kh {
namespace {

// Positions are window pixels as SDL gives them, with the origin at the top left and y growing
// downward. Fields not set here stay 0.
SDL_Event mouseButton(bool down, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event mouseMove(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

// SDL gives finger positions as fractions of the window from 0 to 1, not as pixels. All fingers
// share one touch device id, so fingerId alone tells them apart.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = 7;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

// The keycode is filled in but the scancode stays 0, so the feeder has to recognise keys by
// keysym.sym.
SDL_Event key(bool down, SDL_Keycode code, bool repeat = false) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.sym = code;
    e.key.repeat = repeat ? 1 : 0;
    return e;
}

class FeederTest : public ::testing::Test {
protected:
    // Every test calls this first, since input and feeder are null until then. Input takes the
    // opposite flag, desktop mode, so it is negated to keep the two in agreement.
    void useMode(bool touchMode) {
        input = game.addSubsystem(std::make_unique<Input>(!touchMode));
        feeder = std::make_unique<SdlEventFeeder>(touchMode);
        // The 720 x 1200 screen fits by height at 750 / 1200 = 0.625, which makes it 450 wide.
        // Going back, an offset from the screen's left edge is multiplied by 1.6.
        feeder->setWindowSize({1000, 750}, input->screenSize());   // wide: bars of 275 each side
    }
    // The action for the window comes back at once, while the tests read the input state after
    // frame().
    WindowAction feed(const SDL_Event& e) { return feeder->feed(e, *input); }
    void frame() { game.frame(1.0f / 60); }

    Game game;
    Input* input = nullptr;
    std::unique_ptr<SdlEventFeeder> feeder;
};

TEST_F(FeederTest, MouseLandsOnTheScreenWithYFlippedAndClampedOnTheBars) {
    useMode(false);
    // 225 * 1.6 = 360 across, and the window's top row is screen y 1200.
    feed(mouseButton(true, 275 + 225, 0));   // top middle of the screen
    frame();
    EXPECT_TRUE(input->mouseButtonDown(0));
    EXPECT_FLOAT_EQ(input->mousePosition().x, 360);
    EXPECT_FLOAT_EQ(input->mousePosition().y, 1200);

    feed(mouseMove(50, 750));   // the left bar, bottom row
    frame();
    EXPECT_TRUE(input->mouseButton(0));
    EXPECT_FLOAT_EQ(input->mousePosition().x, 0);
    EXPECT_FLOAT_EQ(input->mousePosition().y, 0);

    // 45 * 1.6 = 72 and 1200 - 675 * 1.6 = 120. The left release and the right press share a frame
    // and must both be seen; SDL's right button becomes number 1.
    feed(mouseButton(false, 275 + 45, 675));
    feed(mouseButton(true, 275 + 45, 675, SDL_BUTTON_RIGHT));
    frame();
    EXPECT_TRUE(input->mouseButtonUp(0));
    EXPECT_TRUE(input->mouseButtonDown(1));
    EXPECT_FLOAT_EQ(input->mousePosition().x, 72);
    EXPECT_FLOAT_EQ(input->mousePosition().y, 120);
}

TEST_F(FeederTest, DesktopModeIgnoresFingers) {
    useMode(false);
    feed(finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f));
    frame();
    EXPECT_EQ(input->touchCount(), 0);
}

TEST_F(FeederTest, TouchModeGivesFingersSmallIdsAndIgnoresTheMouse) {
    useMode(true);
    feed(mouseButton(true, 500, 375));
    // Half of the window's width is pixel 500, so x is (500 - 275) * 1.6 = 360, the same place as
    // for a mouse.
    feed(finger(SDL_FINGERDOWN, 123456789, 0.5f, 0.0f));   // top middle
    feed(finger(SDL_FINGERDOWN, 42, 0.0f, 1.0f));          // the left bar, bottom: clamps
    frame();
    EXPECT_FALSE(input->mouseButton(0));
    ASSERT_EQ(input->touchCount(), 2);
    EXPECT_EQ(input->touch(0).fingerId, 0);
    EXPECT_FLOAT_EQ(input->touch(0).position.x, 360);
    EXPECT_FLOAT_EQ(input->touch(0).position.y, 1200);
    EXPECT_EQ(input->touch(1).fingerId, 1);
    EXPECT_FLOAT_EQ(input->touch(1).position.x, 0);
    EXPECT_FLOAT_EQ(input->touch(1).position.y, 0);

    // The first finger lifts; a new one takes the freed id 0 while finger 1 stays 1.
    feed(finger(SDL_FINGERUP, 123456789, 0.5f, 0.0f));
    feed(finger(SDL_FINGERMOTION, 42, 0.5f, 0.5f));
    frame();
    // Finger 42 is still down and keeps id 1, so the lowest free id is 0 again. The count of 2
    // shows that the lifted touch has left the list by this frame.
    feed(finger(SDL_FINGERDOWN, 99, 0.5f, 0.5f));
    frame();
    ASSERT_EQ(input->touchCount(), 2);
    // The list is not sorted by id: the finger that has been down longer comes first with id 1,
    // and the newcomer with id 0 follows.
    EXPECT_EQ(input->touch(0).fingerId, 1);
    EXPECT_FLOAT_EQ(input->touch(0).position.x, 360);
    EXPECT_FLOAT_EQ(input->touch(0).position.y, 600);
    EXPECT_EQ(input->touch(1).fingerId, 0);
    EXPECT_EQ(input->touch(1).phase, TouchPhase::Began);

    // Moving or lifting a finger never seen going down changes nothing.
    feed(finger(SDL_FINGERMOTION, 5, 0.1f, 0.1f));
    feed(finger(SDL_FINGERUP, 5, 0.1f, 0.1f));
    frame();
    EXPECT_EQ(input->touchCount(), 2);
}

TEST_F(FeederTest, KeysReachTheInputOnceAndWindowKeysAskForTheirAction) {
    useMode(false);
    EXPECT_EQ(feed(key(true, SDLK_ESCAPE)), WindowAction::None);
    EXPECT_EQ(feed(key(true, SDLK_LCTRL)), WindowAction::None);
    EXPECT_EQ(feed(key(true, SDLK_t)), WindowAction::None);
    frame();
    // keyDown is true just in the frame where the press arrives, key for as long as it is held.
    // The repeat below tells the two apart.
    EXPECT_TRUE(input->keyDown(Key::Escape));
    EXPECT_TRUE(input->key(Key::LeftControl));
    EXPECT_TRUE(input->keyDown(Key::T));

    feed(key(true, SDLK_t, /*repeat=*/true));   // the system's key repeat is no new press
    frame();
    EXPECT_FALSE(input->keyDown(Key::T));
    EXPECT_TRUE(input->key(Key::T));

    feed(key(false, SDLK_t));
    frame();
    EXPECT_TRUE(input->keyUp(Key::T));

    EXPECT_EQ(feed(key(true, SDLK_F11)), WindowAction::ToggleFullscreen);
    EXPECT_EQ(feed(key(true, SDLK_F3)), WindowAction::ToggleFrameStats);
    // The release must not ask again, or one keystroke would switch the readout on and off.
    EXPECT_EQ(feed(key(false, SDLK_F3)), WindowAction::None);
    EXPECT_EQ(feed(key(true, SDLK_CAPSLOCK)), WindowAction::None);
    frame();
    // Asking for a window action doesn't swallow the key: the game sees F11 as well.
    EXPECT_TRUE(input->keyDown(Key::F11));
}

TEST_F(FeederTest, QuitAndFocusEventsBecomeWindowActions) {
    useMode(false);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    EXPECT_EQ(feed(quit), WindowAction::Quit);
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    EXPECT_EQ(feed(focus), WindowAction::FocusLost);
    focus.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
    EXPECT_EQ(feed(focus), WindowAction::FocusGained);
    // Moving the window leaves its picture intact, so no redraw is asked for.
    focus.window.event = SDL_WINDOWEVENT_MOVED;
    EXPECT_EQ(feed(focus), WindowAction::None);
    // The window's picture lost or resized: the next frame is drawn even if the game is still.
    for (Uint8 lost : {SDL_WINDOWEVENT_SHOWN, SDL_WINDOWEVENT_EXPOSED, SDL_WINDOWEVENT_RESIZED,
                       SDL_WINDOWEVENT_SIZE_CHANGED, SDL_WINDOWEVENT_MAXIMIZED, SDL_WINDOWEVENT_RESTORED}) {
        focus.window.event = lost;
        // A Uint8 would print as a character, so the cast makes a failure show the event's number.
        EXPECT_EQ(feed(focus), WindowAction::Redraw) << int(lost);
    }
    SDL_Event reset{};
    reset.type = SDL_RENDER_TARGETS_RESET;
    EXPECT_EQ(feed(reset), WindowAction::Redraw);
}

}  // namespace
}  // namespace kh
