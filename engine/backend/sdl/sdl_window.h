#pragma once
// The desktop window: an SDL window with its renderer. Each frame is drawn straight into the
// window, the game's fixed screen mapped onto its letterbox by the renderer's viewport and
// scale; an offscreen picture of the screen is made only for what must read pixels back.
#include <SDL2/SDL.h>

#include <functional>
#include <memory>

#include "engine/backend/sdl/letterbox.h"
#include "engine/backend/sdl/window_options.h"

namespace kh {

class SdlWindow {
public:
    /// The colour of the bars beside the game screen.
    static constexpr Color kBarColor = Color::hex(0x121218);

    /// Opens the window "Keyhole" showing a screen of `screenSize` pixels; null, with a log
    /// line, when SDL has no display to open it on.
    static std::unique_ptr<SdlWindow> open(const WindowOptions& options, Vec2 screenSize);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    SDL_Window* window() const { return window_; }
    SDL_Renderer* renderer() const { return renderer_; }
    Vec2 screenSize() const { return screenSize_; }
    /// Whether presenting waits for the display's refresh.
    bool hasVsync() const { return vsync_; }
    /// The window's size in points: what mouse and finger events are measured in.
    Vec2 windowSize() const;
    /// The window's size in pixels (larger than windowSize on a high-DPI display).
    Vec2 drawableSize() const;
    /// Where the game screen sits in the window's pixels.
    Letterbox drawableLetterbox() const { return Letterbox::fit(drawableSize(), screenSize_); }

    void toggleFullscreen();
    bool fullscreen() const;
    /// Minimised or hidden: nothing is seen, and presenting may not wait for the display.
    bool outOfSight() const;

    /// Starts a frame in the window: the bars where the screen does not reach, and drawing in
    /// game screen pixels aimed at the letterbox moved by `offsetPx` (window pixels).
    void beginFrame(Vec2 offsetPx);
    /// Draws `overlay` (drawing in window pixels) over the frame and shows it.
    void present(const std::function<void()>& overlay);
    /// Aims drawing at an offscreen picture of the game screen, made on first use (to read a
    /// frame back); false, with a log line, when it cannot be made. beginFrame aims at the
    /// window again.
    bool targetScreen();

private:
    SdlWindow() = default;
    /// Drawing in window pixels, nothing clipped.
    void resetView();

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* screen_ = nullptr;   // the offscreen picture of the game screen, once needed
    Vec2 screenSize_{720, 1200};
    bool vsync_ = false;
    bool videoStarted_ = false;
};

}  // namespace kh
