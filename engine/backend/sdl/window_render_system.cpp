/*
 * Runs the general render system on a canvas that shares the window's renderer, and turns that
 * renderer to the offscreen picture before a screenshot.
 */
#include "engine/backend/sdl/window_render_system.h"

#include <utility>

#include "engine/render/canvas.h"

namespace kh {
namespace {

std::unique_ptr<Canvas> screenCanvas(const SdlWindow& window) {
    const Vec2 size = window.screenSize();
    return std::make_unique<Canvas>(window.renderer(), static_cast<int>(size.x), static_cast<int>(size.y));
}

}  // namespace

// Bases are initialised in declaration order, so the holder already has the window when the canvas
// is made from it; the parameter is empty by then.
WindowRenderSystem::WindowRenderSystem(std::unique_ptr<SdlWindow> window)
    : WindowHolder{std::move(window)}, RenderSystem(screenCanvas(*WindowHolder::window)) {
    // The window runner draws, letterboxes and presents each frame itself.
    setDrawEveryFrame(false);
    setPreparesScenes(true);
}

WindowRenderSystem::~WindowRenderSystem() = default;

bool WindowRenderSystem::screenshot(Game& game, const std::string& pngPath) {
    if (!window().targetScreen()) return false;
    return RenderSystem::screenshot(game, pngPath);
}

}  // namespace kh
