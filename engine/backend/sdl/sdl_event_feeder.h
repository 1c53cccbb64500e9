#pragma once
// Turns SDL events into the game's input: the mouse (desktop mode) or fingers (touch mode) in
// game screen pixels, keys, and what the window itself must do (quit, full screen, focus).
#include <SDL2/SDL_events.h>

#include <vector>

#include "engine/backend/sdl/letterbox.h"

namespace kh {

class Input;

/// What an event asks of the window besides the input it gave.
/// Redraw: the window's picture was lost or resized, so the next frame must be drawn even if
/// the game changed nothing.
enum class WindowAction { None, Quit, ToggleFullscreen, ToggleFrameStats, FocusLost, FocusGained, Redraw };

class SdlEventFeeder {
public:
    /// `touchMode`: finger events drive touches and mouse events are ignored; otherwise the
    /// reverse.
    explicit SdlEventFeeder(bool touchMode) : touchMode_(touchMode) {}

    /// The window's size in points (what mouse and finger events are measured in) and where the
    /// game screen sits in it.
    void setWindowSize(Vec2 windowPoints, Vec2 screenSize);
    const Letterbox& letterbox() const { return letterbox_; }

    /// Pushes what `event` says into `input`; returns what the window must do about it.
    WindowAction feed(const SDL_Event& event, Input& input);

    /// Forgets every finger held (their touches are released by Input::releaseAll).
    void forgetFingers() { fingers_.clear(); }

private:
    struct FingerSlot {
        SDL_TouchID device = 0;
        SDL_FingerID finger = 0;
        bool used = false;
    };
    /// The game's finger id for an SDL finger: the lowest free one on the way down, -1 if unknown.
    int fingerId(SDL_TouchID device, SDL_FingerID finger, bool goingDown);
    void feedFinger(const SDL_TouchFingerEvent& e, Uint32 type, Input& input);

    bool touchMode_;
    Vec2 windowSize_{450, 750};
    Letterbox letterbox_ = Letterbox::fit({450, 750}, {720, 1200});
    std::vector<FingerSlot> fingers_;
};

}  // namespace kh
