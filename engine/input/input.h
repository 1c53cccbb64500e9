#pragma once
// What game code reads of the player's hands and the phone: touches, the mouse, keys, the
// accelerometer, and vibration.
//
// Screen coordinates are pixels with the origin at the BOTTOM-LEFT corner, y up, on a screen of
// screenWidth() x screenHeight() (720 x 1200 unless set).
//
// Backends (the SDL window, the playscript runner) push raw events at any time; beginFrame turns
// the queued events into this frame's state, so every reader in a frame sees the same input.
// Every event counts: a mouse press and release in one frame give both mouseButtonDown and
// mouseButtonUp. A finger can have one phase a frame, so a finger that goes down and up within
// one frame reports Began in that frame and Ended in the next.
//
// Accelerometer (g, the phone's own axes: x to the right of the screen, y up the screen, z out of
// the screen towards the player): held upright in portrait it reads (0, -1, 0), the default;
// lying on its back, screen up, it reads (0, 0, -1). In desktop mode the held arrow keys tilt it by
// kTiltPerKey on x / y, and Left Control + T gives one shake jolt of kShakeJolt on x.
#include <array>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/subsystem.h"
#include "engine/input/key.h"

namespace kh {

class Game;

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vec2 position;       // screen pixels
    Vec2 deltaPosition;  // moved since the last frame
    TouchPhase phase = TouchPhase::Began;
};

class Input : public Subsystem {
public:
    static constexpr Vec3 kUpright{0, -1, 0};
    static constexpr Vec3 kLyingOnBack{0, 0, -1};
    static constexpr float kTiltPerKey = 0.5f;
    static constexpr float kShakeJolt = 3.0f;
    /// The longest a shake jolt waits for a physics step to see it (frames).
    static constexpr int kJoltMaxFrames = 3;
    static constexpr int kMouseButtons = 3;  // 0 left, 1 right, 2 middle

    /// `desktopMode`: the game reads the mouse (true) or fingers (false).
    explicit Input(bool desktopMode = true) : desktop_(desktopMode) {}

    /// The Input of the running game, or nullptr.
    static Input* current();

    int order() const override { return -100; }
    void beginFrame(Game&) override;
    void physicsStep(Game&, float dt) override;

    // ---- screen ----
    float screenWidth() const { return screenSize_.x; }
    float screenHeight() const { return screenSize_.y; }
    Vec2 screenSize() const { return screenSize_; }
    void setScreenSize(float width, float height) { screenSize_ = {width, height}; }

    // ---- touches (fingers in the order they went down) ----
    int touchCount() const { return int(touches_.size()); }
    /// Touch `i` of this frame; a default Touch for an index out of range.
    Touch touch(int i) const;
    bool multiTouchEnabled() const { return multiTouch_; }
    /// Off: only the first finger down is reported; fingers added while it is held never are.
    void setMultiTouchEnabled(bool on) { multiTouch_ = on; }

    // ---- mouse ----
    /// Held now (0 left, 1 right, 2 middle); false for other buttons.
    bool mouseButton(int button) const;
    /// Went down this frame.
    bool mouseButtonDown(int button) const;
    /// Went up this frame.
    bool mouseButtonUp(int button) const;
    Vec2 mousePosition() const { return mousePos_; }

    // ---- keys ----
    bool key(Key k) const { return keys_[index(k)].held; }
    bool keyDown(Key k) const { return keys_[index(k)].down; }
    bool keyUp(Key k) const { return keys_[index(k)].up; }

    // ---- accelerometer ----
    /// This frame's reading in g: the set reading, plus arrow tilt and a shake jolt in desktop mode.
    Vec3 acceleration() const;
    /// Sets the device's reading (what the sensor would report); kept until set again.
    void setAcceleration(Vec3 g) { baseAcceleration_ = g; }
    /// Whether Left Control + T jolts the reading in desktop mode (default on).
    void setShakeShortcutEnabled(bool on) { shakeShortcut_ = on; }
    /// Physics steps seen so far (lets a script wait until a step has read a reading).
    uint64_t physicsSteps() const { return physicsSteps_; }

    // ---- vibration ----
    /// Writes "Vibrate" to the game log and asks the window for a small shake.
    void vibrate();
    /// Whether a vibration was asked for since the last call; clears the request.
    bool takeVibration();

    // ---- mode ----
    bool isDesktopMode() const { return desktop_; }
    void setDesktopMode(bool desktop) { desktop_ = desktop; }

    // ---- feeding (backends and scripts) ----
    void pushMouseButton(int button, bool down, Vec2 position);
    void pushMouseMove(Vec2 position);
    void pushFingerDown(int fingerId, Vec2 position);
    void pushFingerMove(int fingerId, Vec2 position);
    void pushFingerUp(int fingerId, Vec2 position);
    /// The system took the touch away (a call came in): reported as Canceled.
    void pushFingerCancel(int fingerId, Vec2 position);
    void pushKey(Key k, bool down);
    /// Drops queued events and releases everything held (the window lost focus).
    void releaseAll();

private:
    enum class EventKind { MouseButton, MouseMove, FingerDown, FingerMove, FingerUp, FingerCancel, Key };
    struct Event {
        EventKind kind;
        int id = 0;  // button or finger
        bool down = false;
        Vec2 position;
        Key key = Key::Escape;
    };
    struct Finger {
        int id = 0;
        Vec2 position;
        Vec2 frameStart;
        TouchPhase phase = TouchPhase::Began;
        bool reported = false;
    };
    struct Button {
        bool held = false, down = false, up = false;
    };

    static size_t index(Key k) { return size_t(k) < size_t(kKeyCount) ? size_t(k) : 0; }
    /// Applies one finger event; false when it must wait for the next frame.
    bool applyFinger(const Event& e);
    void applyButton(Button& b, bool down);
    Finger* finger(int id);

    bool desktop_ = true;
    bool multiTouch_ = true;
    Vec2 screenSize_{720, 1200};
    std::vector<Event> queue_;
    std::vector<Finger> fingers_;
    std::vector<Touch> touches_;
    std::array<Button, kMouseButtons> mouse_{};
    Vec2 mousePos_;
    std::array<Button, kKeyCount> keys_{};
    Vec3 baseAcceleration_ = kUpright;
    bool shakeShortcut_ = true;
    int joltFramesLeft_ = 0;           // > 0: the jolt is in the reading
    uint64_t joltSetAtStep_ = 0;
    uint64_t physicsSteps_ = 0;
    bool vibrationRequested_ = false;
};

}  // namespace kh
