/*
 * Opens and owns the SDL window, its renderer and an optional offscreen texture, and aims the
 * renderer for each stage of a frame. A frame runs from beginFrame, which maps game pixels onto
 * the letterbox, through the caller's drawing to present, which returns to window pixels for the
 * overlay and shows the result. targetScreen sends drawing to the texture instead, until
 * beginFrame or present takes the window as target again. All of these share the renderer's
 * target, viewport, scale and clip, so each starts by resetting them.
 */
#include "engine/backend/sdl/sdl_window.h"

#include <cmath>
#include <string>

#include "engine/core/log.h"

namespace kh {
namespace {

// Clamps to 0..1 and rounds to the nearest step: 0.5 gives 127.5 + 0.5 = 128.
Uint8 channel(float c) { return static_cast<Uint8>(c <= 0 ? 0 : c >= 1 ? 255 : c * 255 + 0.5f); }

SDL_Renderer* makeRenderer(SDL_Window* window) {
    // A GPU renderer when there is one; SDL's software renderer draws the same picture otherwise.
    const Uint32 wanted = SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE;
    if (SDL_Renderer* r = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | wanted)) return r;
    logLine(std::string("window: no accelerated renderer (") + SDL_GetError() + "), drawing in software");
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
}

}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::open(const WindowOptions& options, Vec2 screenSize) {
    // Held by the smart pointer from the start, so that every early return below runs the
    // destructor, which releases just what was made so far.
    std::unique_ptr<SdlWindow> w(new SdlWindow());
    w->screenSize_ = screenSize;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        logLine(std::string("window: cannot start SDL video: ") + SDL_GetError());
        return nullptr;
    }
    w->videoStarted_ = true;
    // Everything is drawn flat, in order: a depth buffer would only cost the driver a buffer
    // to keep beside every frame (on a software rasteriser a tenth of the frame time).
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    const int width = options.width > 0 ? options.width : 450;
    const int height = options.height > 0 ? options.height : 750;
    w->window_ = SDL_CreateWindow("Keyhole", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (!w->window_) {
        logLine(std::string("window: cannot open a window: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetWindowMinimumSize(w->window_, 120, 200);
    w->renderer_ = makeRenderer(w->window_);
    if (!w->renderer_) {
        logLine(std::string("window: cannot make a renderer: ") + SDL_GetError());
        return nullptr;
    }
    SDL_RendererInfo info{};
    // Vsync is read back from the renderer rather than assumed from the request, as the software
    // fallback does not ask for it.
    if (SDL_GetRendererInfo(w->renderer_, &info) == 0) w->vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    return w;
}

SdlWindow::~SdlWindow() {
    // Released in reverse order of creation: the texture belongs to the renderer, and the renderer
    // to the window.
    if (screen_) SDL_DestroyTexture(screen_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

Vec2 SdlWindow::windowSize() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

Vec2 SdlWindow::drawableSize() const {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0) SDL_GetWindowSize(window_, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

void SdlWindow::toggleFullscreen() {
    if (SDL_SetWindowFullscreen(window_, fullscreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
        logLine(std::string("window: cannot change full screen: ") + SDL_GetError());
}

bool SdlWindow::fullscreen() const {
    // SDL_WINDOW_FULLSCREEN_DESKTOP contains the SDL_WINDOW_FULLSCREEN bit, so testing for any of
    // the bits catches both kinds.
    return (SDL_GetWindowFlags(window_) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP)) != 0;
}

bool SdlWindow::outOfSight() const {
    return (SDL_GetWindowFlags(window_) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
}

void SdlWindow::resetView() {
    SDL_RenderSetViewport(renderer_, nullptr);
    SDL_RenderSetScale(renderer_, 1, 1);
    SDL_RenderSetClipRect(renderer_, nullptr);
}

void SdlWindow::beginFrame(Vec2 offsetPx) {
    SDL_SetRenderTarget(renderer_, nullptr);
    resetView();
    const Vec2 drawable = drawableSize();
    const Letterbox box = drawableLetterbox();
    if (box.width <= 0 || box.height <= 0) return;   // minimised: nothing is seen
    // Window pixels per game pixel. For a 720 wide screen in a box 900 wide at x 100, the scale is
    // 1.25 and the viewport's x is 100 / 1.25 = 80, since SDL multiplies viewport coordinates by
    // the scale.
    const float scale = box.width / screenSize_.x;
    // The viewport is whole pixels of the scaled screen: at most a fraction of a window pixel off.
    const SDL_Rect view{static_cast<int>(std::lround((box.x + offsetPx.x) / scale)),
                        static_cast<int>(std::lround((box.y + offsetPx.y) / scale)), static_cast<int>(screenSize_.x),
                        static_cast<int>(screenSize_.y)};
    // The bars are cleared only where some of the window would show. A shake can uncover an edge
    // even when the box fills the window: a view.x of 4 already calls for the clear.
    const bool coversWindow = view.x <= 0 && view.y <= 0 && static_cast<float>(view.x + view.w) * scale >= drawable.x &&
                              static_cast<float>(view.y + view.h) * scale >= drawable.y;
    if (!coversWindow) {
        SDL_SetRenderDrawColor(renderer_, channel(kBarColor.r), channel(kBarColor.g), channel(kBarColor.b), 255);
        SDL_RenderClear(renderer_);
    }
    // The scale must be set before the viewport, because SDL converts the rectangle with the scale
    // in force at that call.
    SDL_RenderSetScale(renderer_, scale, scale);
    SDL_RenderSetViewport(renderer_, &view);
}

void SdlWindow::present(const std::function<void()>& overlay) {
    SDL_SetRenderTarget(renderer_, nullptr);
    resetView();
    // Calling an empty std::function would throw, so a caller with no overlay may pass {}.
    if (overlay) overlay();
    SDL_RenderPresent(renderer_);
}

bool SdlWindow::targetScreen() {
    // The texture is kept for later calls; after a failure it stays null, so the next call tries
    // again.
    if (!screen_) {
        screen_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA8888, SDL_TEXTUREACCESS_TARGET,
                                    static_cast<int>(screenSize_.x), static_cast<int>(screenSize_.y));
        if (!screen_) {
            logLine(std::string("window: cannot make the screen picture: ") + SDL_GetError());
            return false;
        }
    }
    SDL_SetRenderTarget(renderer_, screen_);
    resetView();
    return true;
}

}  // namespace kh
