#pragma once
// The desktop window: an SDL window with its renderer and the picture of the game's fixed
// screen, which every frame is drawn into and then shown letterboxed in the window.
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

    /// Aims drawing at the game screen's picture (what the render system draws on).
    void targetScreen();
    /// Draws the game screen's picture letterboxed into the window, moved by `offsetPx`, then
    /// `overlay` (drawing in window pixels), and shows the frame.
    void present(Vec2 offsetPx, const std::function<void()>& overlay);

private:
    SdlWindow() = default;

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* screen_ = nullptr;   // the game screen's picture, a render target
    Vec2 screenSize_{720, 1200};
    bool vsync_ = false;
    bool videoStarted_ = false;
};

}  // namespace kh
