/*
 * Draws shapes, lines, text, emoji and pictures through an SDL renderer, either a software one
 * over the canvas's own pixels or one handed in by the caller. Geometry gathers in vertices_ and
 * indices_ for one texture and blend mode at a time; between beginBatch and endBatch it waits
 * until that state changes, otherwise it goes out with each call. Code that uses the renderer
 * directly must therefore flush first, or things land in the wrong order. While batching, shapes
 * without an outline come from cached stamps where one can be made, and the rest are built from
 * contours.
 */
#include "engine/render/canvas.h"

#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/core/log.h"
#include "engine/device/data_dir.h"
#include "engine/render/canvas_geometry.h"
#include "engine/render/canvas_image_cache.h"
#include "engine/render/glyph_cache.h"

namespace kh {
namespace {

namespace geo = canvas_geometry;

// SDL_ttf counts its own TTF_Init calls; SDL_image does not, so the canvases count for it.
int gLibraryUsers = 0;

void acquireLibraries() {
    if (TTF_Init() != 0) logLine(std::string("render: TTF_Init failed: ") + TTF_GetError());
    if (gLibraryUsers++ == 0) IMG_Init(IMG_INIT_PNG);
}

// The stamp canvas is a Canvas too and takes its own share of the count, so each construction
// needs exactly one matching destruction before IMG_Quit runs.
void releaseLibraries() {
    TTF_Quit();
    if (--gLibraryUsers == 0) IMG_Quit();
}

// Clamped before scaling so the cast cannot wrap; 0.5 becomes 127.5 and rounds to 128.
Uint8 channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }
SDL_Color toSdl(Color c) { return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)}; }
Color withAlpha(Color c, float a) { return {c.r, c.g, c.b, a}; }

// Pictures come from the data folder the program found, never from the working directory.
std::string defaultDataDir() { return dataDir().string(); }

// Whether numbers from scene data are sane enough to hand to SDL (NaN or huge values would
// overflow its integer maths).
bool sane(float v) { return std::isfinite(v) && std::fabs(v) < 1e6f; }
bool sane(Vec2 v) { return sane(v.x) && sane(v.y); }

// Fills, outlines and their soft rims overlap by this much so edges look smooth.
constexpr float kHalfFeather = 0.5f;

// Stamps: shapes up to this many pixels a side, at most this many kept.
constexpr int kLargestStamp = 256;
constexpr size_t kStampCapacity = 512;

}  // namespace

std::unique_ptr<Canvas> Canvas::createOffscreen(int width, int height) {
    if (width <= 0 || height <= 0) {
        logLine("render: offscreen canvas needs a positive size, not " + std::to_string(width) + "x" +
                std::to_string(height));
        return nullptr;
    }
    // The pixels come from calloc, not from SDL (which clears them by hand): a large calloc is
    // fresh zeroed memory that costs nothing until drawn on, and headless runs draw only for a
    // screenshot.
    const int pitch = width * 4;
    void* pixels = std::calloc(static_cast<size_t>(pitch) * static_cast<size_t>(height), 1);
    // A surface made from existing memory does not own it: SDL_FreeSurface leaves the pixels
    // alone, so they are freed separately, here on failure and in the destructor otherwise.
    SDL_Surface* surface =
        pixels ? SDL_CreateRGBSurfaceWithFormatFrom(pixels, width, height, 32, pitch, SDL_PIXELFORMAT_RGBA32) : nullptr;
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    // Each step yields null when the one before it failed, so this single test covers all three,
    // and the clean-up frees only what was made.
    if (!renderer) {
        logLine(std::string("render: cannot make an offscreen canvas: ") + SDL_GetError());
        if (surface) SDL_FreeSurface(surface);
        std::free(pixels);
        return nullptr;
    }
    // From here the canvas owns the surface and the renderer, and with the next line the pixels.
    auto canvas = std::unique_ptr<Canvas>(new Canvas(surface, renderer, width, height));
    canvas->offscreenPixels_ = pixels;
    return canvas;
}

// The caller keeps ownership of this renderer: with no offscreen surface the destructor does not
// destroy it, so it has to outlive the canvas and its cached textures.
Canvas::Canvas(SDL_Renderer* renderer, int width, int height) : Canvas(nullptr, renderer, width, height) {}

Canvas::Canvas(SDL_Surface* offscreen, SDL_Renderer* renderer, int width, int height)
    : offscreen_(offscreen), renderer_(renderer), width_(width), height_(height), dataDir_(defaultDataDir()) {
    // The libraries come up before the caches are made, and the destructor resets the caches
    // before letting the libraries go.
    acquireLibraries();
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_RendererInfo info{};
    // A software renderer, or one whose details cannot be read, never batches. Elsewhere the flag
    // also stands for a canvas that is not an offscreen one.
    canBatch_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) == 0;
    glyphs_ = std::make_unique<GlyphCache>(renderer_);
    images_ = std::make_unique<CanvasImageCache>(renderer_);
}

Canvas::~Canvas() {
    // The caches go first because SDL_DestroyRenderer also destroys the textures they hold. Stamps
    // need no such step: they are made only while batching, which the software renderer of an
    // offscreen canvas never does.
    glyphs_.reset();
    images_.reset();
    if (offscreen_) {
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(offscreen_);
        std::free(offscreenPixels_);
    }
    releaseLibraries();
}

void Canvas::clear(Color color) {
    flushGeometry();
    const SDL_Color c = toSdl(color);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    // SDL_RenderClear ignores the viewport and the clip and wipes the whole target, so it is used
    // only when there is nothing around the canvas to preserve.
    if (offscreen_ || viewportFillsTarget()) {
        SDL_RenderClear(renderer_);
        return;
    }
    // Drawn into part of a window (its letterbox): the rest of the window stays as it is.
    SDL_RenderSetClipRect(renderer_, nullptr);
    // Without blending a translucent colour replaces the old pixels instead of mixing with them.
    // The null rectangle fills the current viewport, and the clip lifted above is put back at the
    // end.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_RenderFillRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    setClip(clip_);
}

// SDL reports the viewport in scaled units, so its far edges are multiplied back into target
// pixels: 640 x 360 at scale 2 fills a 1280 x 720 output.
bool Canvas::viewportFillsTarget() const {
    SDL_Rect view{};
    SDL_RenderGetViewport(renderer_, &view);
    float scaleX = 1, scaleY = 1;
    SDL_RenderGetScale(renderer_, &scaleX, &scaleY);
    int w = 0, h = 0;
    // When drawing goes into a texture, that texture's size counts, not the window's.
    if (SDL_Texture* target = SDL_GetRenderTarget(renderer_)) SDL_QueryTexture(target, nullptr, nullptr, &w, &h);
    else SDL_GetRendererOutputSize(renderer_, &w, &h);
    return view.x <= 0 && view.y <= 0 && static_cast<float>(view.x + view.w) * scaleX >= static_cast<float>(w) &&
           static_cast<float>(view.y + view.h) * scaleY >= static_cast<float>(h);
}

void Canvas::beginBatch() {
    // On a renderer that cannot batch this stays false, and each draw call still goes out by
    // itself.
    batching_ = canBatch_;
    float scaleX = 1, scaleY = 1;
    SDL_RenderGetScale(renderer_, &scaleX, &scaleY);
    // Read once per batch, so the render scale must not change before endBatch; whole-pixel
    // placement depends on it.
    pixelScale_ = scaleX == 1 && scaleY == 1;
}

void Canvas::endBatch() {
    flushGeometry();
    batching_ = false;
}

// Starts a piece of geometry and returns the index its first vertex will have. The size is read
// after the flush, which empties the list: with 4 vertices pending, the same texture and blend
// mode give 4, a different one gives 0. Callers add this base to their indices and finish with
// closeGeometry.
int Canvas::openGeometry(SDL_Texture* texture, SDL_BlendMode blend) {
    if (texture != geometryTexture_ || blend != geometryBlend_) flushGeometry();
    geometryTexture_ = texture;
    geometryBlend_ = blend;
    return static_cast<int>(vertices_.size());
}

void Canvas::closeGeometry() {
    if (!batching_) flushGeometry();
}

void Canvas::flushGeometry() {
    if (!indices_.empty()) {
        // Geometry without a texture takes the renderer's blend mode, while textured geometry
        // takes the texture's own. The renderer is set back to blending afterwards because the
        // other drawing code counts on it.
        if (geometryBlend_ != SDL_BLENDMODE_BLEND) SDL_SetRenderDrawBlendMode(renderer_, geometryBlend_);
        SDL_RenderGeometry(renderer_, geometryTexture_, vertices_.data(), static_cast<int>(vertices_.size()),
                           indices_.data(), static_cast<int>(indices_.size()));
        if (geometryBlend_ != SDL_BLENDMODE_BLEND) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    }
    // Textures are only referenced until this point, so one used by pending geometry must not be
    // destroyed before a flush.
    vertices_.clear();
    indices_.clear();
}

void Canvas::fillContour(const std::vector<Vec2>& contour, Vec2 centerPx, float rotationDeg, Color color,
                         bool concave) {
    if (contour.size() < 3 || color.a <= 0) return;
    const SDL_Color c = toSdl(color);
    const int base = openGeometry(nullptr);
    for (Vec2 p : contour) {
        const Vec2 q = centerPx + geo::rotateOnScreen(p, rotationDeg);
        vertices_.push_back(SDL_Vertex{{q.x, q.y}, c, {0, 0}});
    }
    if (concave) {
        triangulation_.clear();
        // Works on the unturned contour, since turning and moving do not change which points form
        // triangles. The vertices were pushed in contour order, so base + i is point i.
        geo::triangulate(contour, triangulation_, ears_);
        for (int i : triangulation_) indices_.push_back(base + i);
    } else {
        // A fan from the first point, right only for convex contours: five points give (0,1,2),
        // (0,2,3) and (0,3,4).
        for (int i = 1; i + 1 < static_cast<int>(contour.size()); ++i)
            indices_.insert(indices_.end(), {base, base + i, base + i + 1});
    }
    closeGeometry();
}

// Fills the band between two contours whose points match one to one. Different colours shade
// smoothly across the band, which is how a fade to zero alpha makes a soft edge.
void Canvas::ring(const std::vector<Vec2>& outer, const std::vector<Vec2>& inner, Vec2 centerPx, float rotationDeg,
                  Color outerColor, Color innerColor) {
    const int n = static_cast<int>(outer.size());
    if (n < 3 || inner.size() != outer.size() || (outerColor.a <= 0 && innerColor.a <= 0)) return;
    const SDL_Color co = toSdl(outerColor), ci = toSdl(innerColor);
    const int base = openGeometry(nullptr);
    for (int i = 0; i < n; ++i) {
        const Vec2 o = centerPx + geo::rotateOnScreen(outer[i], rotationDeg);
        const Vec2 in = centerPx + geo::rotateOnScreen(inner[i], rotationDeg);
        vertices_.push_back(SDL_Vertex{{o.x, o.y}, co, {0, 0}});
        vertices_.push_back(SDL_Vertex{{in.x, in.y}, ci, {0, 0}});
    }
    for (int i = 0; i < n; ++i) {
        // Outer points sit at even offsets and inner ones at odd. The modulo closes the band: with
        // n = 4 and i = 3, a is base + 6 and b is base, giving triangles (6,0,1) and (6,1,7).
        const int a = base + 2 * i, b = base + 2 * ((i + 1) % n);
        indices_.insert(indices_.end(), {a, b, b + 1, a, b + 1, a + 1});
    }
    closeGeometry();
}

// Tries the cheap ways first, a plain quad or a stamp, and falls back to contours with soft rims.
// Outlined shapes and anything drawn outside a batch take the contour way.
void Canvas::drawShape(const ShapeStyle& style, Vec2 centerPx, Vec2 sizePx, float rotationDeg) {
    if (!sane(centerPx) || !sane(sizePx) || !sane(rotationDeg) || !sane(style.outlineWidthPx)) return;
    const Vec2 size{std::fabs(sizePx.x), std::fabs(sizePx.y)};
    const float smaller = std::min(size.x, size.y);
    // An outline wider than the shape would turn inside out: it fills the shape at most.
    const float outlineWidth = style.outline.a > 0 ? std::clamp(style.outlineWidthPx, 0.0f, smaller * 0.45f) : 0.0f;
    if (batching_ && outlineWidth <= 0) {
        if (style.fill.a <= 0) return;
        // Stamps come in whole pixel sizes; these rounded sizes select one, while a filtered stamp
        // is still drawn at the exact size.
        const int w = static_cast<int>(std::lround(size.x)), h = static_cast<int>(std::lround(size.y));
        // Upright at one texel a pixel, a stamp is copied onto whole pixels: sharp, and the
        // cheapest sampling there is. Otherwise it is filtered at the exact size and turn.
        const bool onPixels = pixelScale_ && rotationDeg == 0;
        if (onPixels && style.kind == ShapeKind::Rect) {
            // On whole pixels a rectangle is a plain quad of any size; an opaque one need not blend.
            const float x0 = std::round(centerPx.x - size.x / 2), x1 = std::round(centerPx.x + size.x / 2);
            // Rounding the edges rather than the size makes rectangles that share an edge meet
            // without a gap: centre 10.3 and width 5 run from 8 to 13.
            const float y0 = std::round(centerPx.y - size.y / 2), y1 = std::round(centerPx.y + size.y / 2);
            // A rectangle so thin that its edges round to the same pixel goes on to the ways below
            // instead of vanishing.
            if (x1 > x0 && y1 > y0) {
                const SDL_Color c = toSdl(style.fill);
                const int base = openGeometry(nullptr, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
                for (Vec2 q : {Vec2{x0, y0}, Vec2{x1, y0}, Vec2{x1, y1}, Vec2{x0, y1}})
                    vertices_.push_back(SDL_Vertex{{q.x, q.y}, c, {0, 0}});
                indices_.insert(indices_.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
                closeGeometry();
                return;
            }
        }
        // No stamp, because of the shape's kind, its size or a failed texture, means the contour
        // way below.
        if (SDL_Texture* stamp = stampFor(style, w, h, onPixels)) {
            if (onPixels) {
                const Vec2 topLeft{std::round(centerPx.x - static_cast<float>(w) / 2),
                                   std::round(centerPx.y - static_cast<float>(h) / 2)};
                copyTexture(stamp, topLeft, {static_cast<float>(w), static_cast<float>(h)}, nullptr, 0, style.fill,
                            false, false);
                return;
            }
            // The stamp's margin of one texel, scaled as the stamp is to the exact size.
            const Vec2 quad{size.x + 2 * size.x / static_cast<float>(w), size.y + 2 * size.y / static_cast<float>(h)};
            // A shape 10.4 wide has a 10-texel stamp with a margin on both sides, so the quad is
            // 10.4 + 2.08 = 12.48 wide, 12 texels of 1.04 pixels each.
            copyTexture(stamp, {centerPx.x - quad.x / 2, centerPx.y - quad.y / 2}, quad, nullptr, rotationDeg,
                        style.fill, false, false);
            return;
        }
    }
    geo::shapeContour(style, sizePx, contour_);
    if (contour_.empty()) return;
    const bool concave = style.kind == ShapeKind::Polygon;
    // Negative offsets go outwards and positive ones inwards. The colour is full half a pixel
    // inside the true edge and gone half a pixel outside it, so the fade is centred on the edge.
    geo::offsetContour(contour_, -kHalfFeather, rim_);
    geo::offsetContour(contour_, kHalfFeather, body_);
    if (outlineWidth <= 0) {
        fillContour(body_, centerPx, rotationDeg, style.fill, concave);
        ring(rim_, body_, centerPx, rotationDeg, withAlpha(style.fill, 0), style.fill);
        return;
    }
    // body_ is the outline's outer edge here, inner_ its inner one.
    const float outlineInner = std::max(outlineWidth - kHalfFeather, kHalfFeather);
    // A width of 4 puts inner_ at 3.5 and innerRim_ at 4.5, centring the fade on 4. For widths
    // below 1 the lower limit keeps inner_ on body_, so the solid band is empty but never
    // reversed.
    geo::offsetContour(contour_, outlineInner, inner_);
    geo::offsetContour(contour_, outlineInner + 2 * kHalfFeather, innerRim_);
    // The fill goes first because the last ring fades the outline out over it; drawn later, it
    // would cover that fade.
    fillContour(inner_, centerPx, rotationDeg, style.fill, concave);
    ring(rim_, body_, centerPx, rotationDeg, withAlpha(style.outline, 0), style.outline);
    ring(body_, inner_, centerPx, rotationDeg, style.outline, style.outline);
    ring(inner_, innerRim_, centerPx, rotationDeg, style.outline, withAlpha(style.outline, 0));
}

// Returns a cached white picture of the shape for the caller to tint, or null when the shape has
// to be drawn from its contour. The cache keeps ownership, and the pointer holds only until the
// cache is next emptied.
SDL_Texture* Canvas::stampFor(const ShapeStyle& style, int width, int height, bool onPixels) {
    // Polygons are left out because the key below has no place for their points.
    if (style.kind == ShapeKind::Polygon || width < 1 || height < 1 || width > kLargestStamp ||
        height > kLargestStamp)
        return nullptr;
    const float corner = std::isfinite(style.cornerRadius) ? std::clamp(style.cornerRadius, 0.0f, 0.5f) : 0.0f;
    const uint64_t cornerKey = style.kind == ShapeKind::RoundBox ? static_cast<uint64_t>(std::lround(corner * 1000)) : 0;
    // Packs the kind in bits 0 to 2, onPixels in bit 3, the width from 4, the height from 16 and
    // the corner from 28. A kind of 8 or more, or a side over 4095, would run into its neighbour.
    // Corner radii that round to the same thousandth, such as 0.2501 and 0.2502, share one stamp.
    const uint64_t key = static_cast<uint64_t>(style.kind) | static_cast<uint64_t>(onPixels) << 3 |
                         static_cast<uint64_t>(width) << 4 | static_cast<uint64_t>(height) << 16 | cornerKey << 28;
    if (auto it = stamps_.find(key); it != stamps_.end()) return it->second.get();
    if (stamps_.size() >= kStampCapacity) {
        flushGeometry();   // the pending geometry may use a stamp about to go
        stamps_.clear();
    }
    // Two extra pixels leave room for the margin around the largest stamp. This canvas draws in
    // software and never batches, so its drawShape uses contours and cannot come back here.
    if (!stampCanvas_) stampCanvas_ = createOffscreen(kLargestStamp + 2, kLargestStamp + 2);
    // The entry exists before the texture does, so a failure stays in the cache as null and is not
    // tried again until the cache is emptied.
    TexturePtr& stamp = stamps_[key];
    if (!stampCanvas_) return nullptr;
    // White everywhere, so that filtering at the rim blends no dark colour in. On whole pixels
    // the rim ends where the pixels outside the shape begin: no margin is needed.
    const int margin = onPixels ? 0 : 1;
    ShapeStyle white;
    white.kind = style.kind;
    white.cornerRadius = corner;
    stampCanvas_->clear(Color(1, 1, 1, 0));
    // The centre is shifted by the margin: a width of 10 with a margin of 1 is centred on 6 and
    // covers texels 1 to 11 of 12.
    stampCanvas_->drawShape(white, {width / 2.0f + margin, height / 2.0f + margin},
                            {static_cast<float>(width), static_cast<float>(height)}, 0);
    // SDL may still hold queued drawing; it has to reach the surface before the pixels are read
    // below.
    SDL_RenderFlush(stampCanvas_->renderer_);
    stamp.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width + 2 * margin,
                                  height + 2 * margin));
    if (!stamp) return nullptr;
    SDL_Surface* drawn = stampCanvas_->offscreen_;
    // The null rectangle copies an area of the texture's size from the top-left corner, and the
    // pitch skips the rest of each wider row.
    SDL_UpdateTexture(stamp.get(), nullptr, drawn->pixels, drawn->pitch);
    // Needed because batched geometry blends by the texture's mode, not by the renderer's.
    SDL_SetTextureBlendMode(stamp.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(stamp.get(), onPixels ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    return stamp.get();
}

bool Canvas::coversSurface(const Rect& rectPx) const {
    return rectPx.x <= 0 && rectPx.y <= 0 && rectPx.x + rectPx.w >= static_cast<float>(width_) &&
           rectPx.y + rectPx.h >= static_cast<float>(height_);
}

void Canvas::clearWithBackdrop(Color bars, const Rect& viewPx, Color background) {
    const bool wholeSurface = coversSurface(viewPx);
    // Headless pictures keep the soft edge at the border; a window has no use for it.
    if (canBatch_ && wholeSurface && background.a >= 1) {
        // An opaque background over the whole surface would hide the bars entirely, so one clear
        // does for both.
        clear(background);
        return;
    }
    // The bars go down first, so a translucent background blends over their colour.
    clear(bars);
    ShapeStyle backdrop;
    backdrop.fill = background;
    drawShape(backdrop, {viewPx.x + viewPx.w / 2, viewPx.y + viewPx.h / 2}, {viewPx.w, viewPx.h}, 0);
}

void Canvas::drawLine(Vec2 a, Vec2 b, float widthPx, Color color) {
    if (!sane(a) || !sane(b) || !sane(widthPx)) return;
    // Thinner lines are drawn one pixel wide, so they do not disappear between their soft rims.
    geo::lineContour(a, b, std::max(widthPx, 1.0f), contour_);
    if (contour_.empty()) return;
    geo::offsetContour(contour_, kHalfFeather, body_);
    geo::offsetContour(contour_, -kHalfFeather, rim_);
    fillContour(body_, {0, 0}, 0, color, false);
    ring(rim_, body_, {0, 0}, 0, withAlpha(color, 0), color);
}

// Draws a whole texture into a rectangle, turned about the pivot or, without one, about the
// rectangle's centre. The pivot is in canvas pixels, like topLeft.
void Canvas::copyTexture(SDL_Texture* texture, Vec2 topLeft, Vec2 sizePx, const Vec2* pivot, float rotationDeg,
                         Color tint, bool flipX, bool flipY) {
    if (!texture) return;
    const SDL_Color c = toSdl(tint);
    if (!batching_) {
        flushGeometry();
        // These mods stay on the texture, which may be shared by many draws, so both are set
        // before every copy.
        SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(texture, c.a);
        const SDL_FRect dst{topLeft.x, topLeft.y, sizePx.x, sizePx.y};
        const int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
        if (rotationDeg == 0 && flip == 0) {
            SDL_RenderCopyF(renderer_, texture, nullptr, &dst);
            return;
        }
        // SDL turns clockwise on screen; ours is counter-clockwise. Its pivot is dst-relative.
        SDL_FPoint at{};
        // With topLeft at (100, 50), a pivot at (110, 50) becomes (10, 0).
        if (pivot) at = {pivot->x - dst.x, pivot->y - dst.y};
        SDL_RenderCopyExF(renderer_, texture, nullptr, &dst, -rotationDeg, pivot ? &at : nullptr,
                          static_cast<SDL_RendererFlip>(flip));
        return;
    }
    // A quad of the batch: the tint is the vertices' colour (geometry ignores colour mods).
    const Vec2 turnAbout = pivot ? *pivot : Vec2{topLeft.x + sizePx.x / 2, topLeft.y + sizePx.y / 2};
    // A flip swaps the texture coordinates and leaves the corners alone, so the picture is
    // mirrored within its rectangle before the turn.
    const float u0 = flipX ? 1.0f : 0.0f, v0 = flipY ? 1.0f : 0.0f;
    const Vec2 corners[4] = {topLeft, {topLeft.x + sizePx.x, topLeft.y}, {topLeft.x + sizePx.x, topLeft.y + sizePx.y},
                             {topLeft.x, topLeft.y + sizePx.y}};
    const SDL_FPoint uv[4] = {{u0, v0}, {1 - u0, v0}, {1 - u0, 1 - v0}, {u0, 1 - v0}};
    const int base = openGeometry(texture);
    for (int i = 0; i < 4; ++i) {
        const Vec2 q = rotationDeg == 0 ? corners[i] : turnAbout + geo::rotateOnScreen(corners[i] - turnAbout, rotationDeg);
        vertices_.push_back(SDL_Vertex{{q.x, q.y}, c, uv[i]});
    }
    indices_.insert(indices_.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    closeGeometry();
}

void Canvas::drawEmoji(std::string_view utf8, Vec2 centerPx, float sizePx, float rotationDeg, Color tint,
                       bool flipX, bool flipY) {
    // Written as a negated comparison so that a NaN size is refused along with zero and negative
    // ones.
    if (!(sizePx > 0) || !sane(sizePx) || !sane(centerPx) || !sane(rotationDeg) || tint.a <= 0) return;
    const EmojiGlyph* glyph = glyphs_->emoji(utf8);
    if (!glyph) {
        logOnce("render: no emoji glyph for \"" + std::string(utf8) + "\"");
        return;
    }
    const EmojiGlyph::Level& full = glyph->levels.front();
    // The longer side becomes sizePx: a 128 x 64 glyph at 32 has scale 0.25 and is drawn 32 x 16.
    const float scale = sizePx / static_cast<float>(std::max(full.width, full.height));
    const Vec2 size{static_cast<float>(full.width) * scale, static_cast<float>(full.height) * scale};
    // The level only supplies the texture; the size comes from the first level, so changing levels
    // does not make the emoji jump in size.
    copyTexture(glyph->levelFor(sizePx).texture.get(), {centerPx.x - size.x / 2, centerPx.y - size.y / 2}, size,
                nullptr, rotationDeg, tint, flipX, flipY);
}

bool Canvas::hasEmoji(std::string_view utf8) { return glyphs_->hasEmoji(utf8); }

std::optional<Vec2> Canvas::emojiBitmapSize(std::string_view utf8) {
    const EmojiGlyph* glyph = glyphs_->emoji(utf8);
    if (!glyph) return std::nullopt;
    return Vec2{static_cast<float>(glyph->levels.front().width), static_cast<float>(glyph->levels.front().height)};
}

std::optional<Vec2> Canvas::emojiSize(std::string_view utf8) {
    const auto [width, height] = glyphs_->emojiSize(utf8);
    if (width <= 0 || height <= 0) return std::nullopt;
    return Vec2{static_cast<float>(width), static_cast<float>(height)};
}

void Canvas::drawText(std::string_view utf8, Vec2 anchorPx, const TextStyle& style) {
    if ((style.color.a <= 0 && style.outline.a <= 0) || !sane(anchorPx) || !sane(style.rotationDeg)) return;
    const TextImage* image = glyphs_->text(utf8, TextLayout::from(style));
    if (!image) return;
    static constexpr float kAlignFraction[] = {0.0f, 0.5f, 1.0f};
    const Vec2 block{static_cast<float>(image->width), static_cast<float>(image->height)};
    // The fractions shift the block back from the anchor: an 80 x 20 block at 0.5 both ways on
    // (100, 50) starts at (60, 40).
    Vec2 topLeft = anchorPx - Vec2{block.x * kAlignFraction[static_cast<int>(style.hAlign)],
                                   block.y * kAlignFraction[static_cast<int>(style.vAlign)]};
    if (style.rotationDeg == 0) topLeft = {std::round(topLeft.x), std::round(topLeft.y)};  // crisp glyphs
    // Both layers turn about the anchor, so the block stays where it is placed.
    auto draw = [&](SDL_Texture* texture, float inset, Color color) {
        if (!texture || color.a <= 0) return;
        copyTexture(texture, {topLeft.x + inset, topLeft.y + inset}, {block.x - 2 * inset, block.y - 2 * inset},
                    &anchorPx, style.rotationDeg, color, false, false);
    };
    // The outline goes first so the letters lie on top. The text is inset by the pad on every
    // side: with a pad of 3 in an 80 x 20 block it covers 74 x 14, starting at (3, 3).
    draw(image->outline.get(), 0, style.outline);
    draw(image->text.get(), static_cast<float>(image->pad), style.color);
}

Vec2 Canvas::measureText(std::string_view utf8, const TextStyle& style) {
    // Asks for the same image drawText uses, so the size includes the outline's padding; without
    // an image the size is zero.
    const TextImage* image = glyphs_->text(utf8, TextLayout::from(style));
    if (!image) return {0, 0};
    return {static_cast<float>(image->width), static_cast<float>(image->height)};
}

Vec2 Canvas::textSize(std::string_view utf8, const TextStyle& style) {
    const auto [width, height] = glyphs_->textSize(utf8, TextLayout::from(style));
    return {static_cast<float>(width), static_cast<float>(height)};
}

void Canvas::drawImage(const std::string& path, Vec2 centerPx, Vec2 sizePx, float rotationDeg, Color tint,
                       bool flipX, bool flipY) {
    if (tint.a <= 0 || sizePx.x == 0 || sizePx.y == 0 || !sane(centerPx) || !sane(sizePx) || !sane(rotationDeg)) return;
    const CanvasImageCache::Image& image = images_->get(path);
    if (!image.texture) return;
    // Negative sizes are made positive and do not mirror the picture; only flipX and flipY do.
    const Vec2 size{std::fabs(sizePx.x), std::fabs(sizePx.y)};
    copyTexture(image.texture.get(), {centerPx.x - size.x / 2, centerPx.y - size.y / 2}, size, nullptr, rotationDeg,
                tint, flipX, flipY);
}

std::optional<Vec2> Canvas::imagePixelSize(const std::string& path) {
    const CanvasImageCache::Image& image = images_->get(path);
    if (!image.texture) return std::nullopt;
    return Vec2{static_cast<float>(image.width), static_cast<float>(image.height)};
}

void Canvas::setClip(std::optional<Rect> clipPx) {
    flushGeometry();   // what is pending was clipped by the old rectangle
    // Kept as asked for even when no clip is set on the renderer, because clear lifts the clip and
    // restores it from here.
    clip_ = clipPx;
    // A window canvas filling its window has no use for a clip around all of it (drawing is
    // cheaper without); in a letterbox the clip keeps the bars clear.
    const bool wholeSurface = clipPx && coversSurface(*clipPx);
    if (!clipPx || (canBatch_ && wholeSurface && viewportFillsTarget())) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    // Rounded outwards so that partly covered pixels still draw: x 10.2 with width 5.5 becomes 10
    // to 16. A negative size counts as zero.
    const int x0 = static_cast<int>(std::floor(clipPx->x));
    const int y0 = static_cast<int>(std::floor(clipPx->y));
    const int x1 = static_cast<int>(std::ceil(clipPx->x + std::max(clipPx->w, 0.0f)));
    const int y1 = static_cast<int>(std::ceil(clipPx->y + std::max(clipPx->h, 0.0f)));
    const SDL_Rect r{x0, y0, x1 - x0, y1 - y0};
    SDL_RenderSetClipRect(renderer_, &r);
}

bool Canvas::savePng(const std::string& path) {
    flushGeometry();
    // Starts as a failure, so a surface that cannot be made or read is reported like a failed
    // save.
    int result = -1;
    if (offscreen_) {
        SDL_RenderFlush(renderer_);
        result = IMG_SavePNG(offscreen_, path.c_str());
    } else {
        SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_RGBA32);
        // SDL leaves the back buffer undefined after a present, so a window's picture has to be
        // taken before present is called.
        if (shot && SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels, shot->pitch) == 0) {
            result = IMG_SavePNG(shot, path.c_str());
        }
        if (shot) SDL_FreeSurface(shot);
    }
    if (result != 0) logLine("render: cannot save " + path + ": " + IMG_GetError());
    return result == 0;
}

Color Canvas::readPixel(int x, int y) {
    // Points outside the canvas and failed reads both give the clear colour, which a caller cannot
    // tell from a truly clear pixel.
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color::clear();
    flushGeometry();
    const SDL_Rect r{x, y, 1, 1};
    Uint8 px[4] = {0, 0, 0, 0};
    if (SDL_RenderReadPixels(renderer_, &r, SDL_PIXELFORMAT_RGBA32, px, 4) != 0) return Color::clear();
    return {px[0] / 255.0f, px[1] / 255.0f, px[2] / 255.0f, px[3] / 255.0f};
}

void Canvas::present() {
    flushGeometry();
    // An offscreen canvas has nowhere to show its picture, so presenting it only sends out the
    // pending geometry.
    if (!offscreen_) SDL_RenderPresent(renderer_);
}

void Canvas::beginGlyphPrefetch() { glyphs_->beginPrefetch(); }

void Canvas::endGlyphPrefetch() { glyphs_->endPrefetch(); }

void Canvas::rasteriseGlyphsAhead() { glyphs_->rasteriseAhead(); }

void Canvas::rasteriseGlyphsBesideTheGame() { glyphs_->rasteriseBesideTheGame(); }

// Asks the GlyphCache class rather than this canvas's instance, so the answer is not tied to one
// canvas.
bool Canvas::glyphsAheadDone() { return GlyphCache::aheadDone(); }

void Canvas::keepGlyphsAhead() { glyphs_->keepAhead(); }

void Canvas::dropGlyphsAhead() { glyphs_->dropAhead(); }

size_t Canvas::keptGlyphCount() const { return glyphs_->keptCount(); }

size_t Canvas::cachedTextCount() const { return glyphs_->textCount(); }
size_t Canvas::cachedEmojiCount() const { return glyphs_->emojiCount(); }

void Canvas::logOnce(const std::string& line) {
    // insert reports true only for a line not seen before, so a glyph missing in every frame is
    // logged once per canvas.
    if (logged_.insert(line).second) logLine(line);
}

}  // namespace kh
