/*
 * Translates one SDL event at a time into calls on Input and an action for the window's owner.
 * Mouse and finger positions pass through the letterbox that setWindowSize last worked out, so a
 * new window size must be set before further events are fed. The touch mode decides which of the
 * two pointer kinds gets through, while keys pass in both modes. A finger holds a slot in fingers_
 * from down to up, and the slot's index is the id the game sees.
 */
#include "engine/backend/sdl/sdl_event_feeder.h"

#include "engine/backend/sdl/sdl_keys.h"
#include "engine/input/input.h"

namespace kh {
namespace {

/// SDL's button numbers as the game's (0 left, 1 right, 2 middle); -1 for the others.
int gameButton(Uint8 sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT: return 0;
        case SDL_BUTTON_RIGHT: return 1;
        case SDL_BUTTON_MIDDLE: return 2;
        default: return -1;
    }
}

}  // namespace

void SdlEventFeeder::setWindowSize(Vec2 windowPoints, Vec2 screenSize) {
    windowSize_ = windowPoints;
    letterbox_ = Letterbox::fit(windowPoints, screenSize);
}

// Slots are reused but not erased one by one, because that would shift the ids of fingers still
// held. With fingers in slots 0 and 1, lifting the first frees 0; the next finger down gets 0
// while the other stays 1.
int SdlEventFeeder::fingerId(SDL_TouchID device, SDL_FingerID finger, bool goingDown) {
    for (size_t i = 0; i < fingers_.size(); ++i)
        if (fingers_[i].used && fingers_[i].device == device && fingers_[i].finger == finger) return int(i);
    if (!goingDown) return -1;
    size_t slot = 0;
    while (slot < fingers_.size() && fingers_[slot].used) ++slot;
    if (slot == fingers_.size()) fingers_.push_back({});
    fingers_[slot] = {device, finger, true};
    return int(slot);
}

void SdlEventFeeder::feedFinger(const SDL_TouchFingerEvent& e, Uint32 type, Input& input) {
    // SDL reports finger positions as fractions of the window, unlike mouse positions: 0.5, 0.5 in
    // a 450 by 750 window becomes 225, 375 before the letterbox is applied.
    const Vec2 at = letterbox_.windowToScreen({e.x * windowSize_.x, e.y * windowSize_.y});
    const int id = fingerId(e.touchId, e.fingerId, type == SDL_FINGERDOWN);
    if (id < 0) return;   // a finger that went down before we were listening
    if (type == SDL_FINGERDOWN) {
        input.pushFingerDown(id, at);
    } else if (type == SDL_FINGERMOTION) {
        input.pushFingerMove(id, at);
    } else {
        input.pushFingerUp(id, at);
        // The slot is freed only after the release is pushed, and a later motion of this finger is
        // then ignored as unknown.
        fingers_[size_t(id)].used = false;
    }
}

WindowAction SdlEventFeeder::feed(const SDL_Event& event, Input& input) {
    switch (event.type) {
        case SDL_QUIT: return WindowAction::Quit;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) return WindowAction::FocusLost;
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) return WindowAction::FocusGained;
            switch (event.window.event) {
                case SDL_WINDOWEVENT_SHOWN:
                case SDL_WINDOWEVENT_EXPOSED:
                case SDL_WINDOWEVENT_RESIZED:
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                case SDL_WINDOWEVENT_MAXIMIZED:
                case SDL_WINDOWEVENT_RESTORED: return WindowAction::Redraw;
                default: return WindowAction::None;
            }
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET: return WindowAction::Redraw;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            const int button = gameButton(event.button.button);
            if (touchMode_ || button < 0) return WindowAction::None;
            const Vec2 at = letterbox_.windowToScreen({float(event.button.x), float(event.button.y)});
            input.pushMouseButton(button, event.type == SDL_MOUSEBUTTONDOWN, at);
            return WindowAction::None;
        }
        case SDL_MOUSEMOTION:
            if (!touchMode_)
                input.pushMouseMove(letterbox_.windowToScreen({float(event.motion.x), float(event.motion.y)}));
            return WindowAction::None;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            if (touchMode_) feedFinger(event.tfinger, event.type, input);
            return WindowAction::None;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            if (event.key.repeat != 0) return WindowAction::None;   // held keys stay held
            const std::optional<Key> key = keyFromSdl(event.key.keysym.sym);
            if (!key) return WindowAction::None;
            const bool down = event.type == SDL_KEYDOWN;
            // The key reaches the game before the window's shortcuts are checked, so F11 and F3
            // are seen by both. The shortcuts act on the press alone; acting on the release too
            // would toggle twice.
            input.pushKey(*key, down);
            if (down && *key == Key::F11) return WindowAction::ToggleFullscreen;
            if (down && *key == Key::F3) return WindowAction::ToggleFrameStats;
            return WindowAction::None;
        }
        default: return WindowAction::None;
    }
}

}  // namespace kh
