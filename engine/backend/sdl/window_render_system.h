#pragma once
// The game's render system when it runs in the desktop window: it draws on the window's game
// screen and owns the window, so the window's renderer outlives every texture the canvas made.
#include <memory>
#include <string>

#include "engine/backend/sdl/sdl_window.h"
#include "engine/render/render_system.h"

namespace kh {

namespace detail {
// A base listed before RenderSystem, so the window is destroyed after the render system's canvas.
struct WindowHolder {
    std::unique_ptr<SdlWindow> window;
};
}  // namespace detail

class WindowRenderSystem : private detail::WindowHolder, public RenderSystem {
public:
    /// Draws on `window`'s game screen (which must be open) and keeps the window.
    explicit WindowRenderSystem(std::unique_ptr<SdlWindow> window);
    ~WindowRenderSystem() override;

    SdlWindow& window() const { return *WindowHolder::window; }

    /// A window frame is gone once shown: the scene is drawn again on an offscreen picture of
    /// the screen and written from there. Drawing is aimed at it until the next frame begins.
    bool screenshot(Game& game, const std::string& pngPath) override;
};

}  // namespace kh
