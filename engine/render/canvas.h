#pragma once
// The drawing surface every picture ends up on: a window's renderer, or an offscreen RGBA
// image for headless runs and tests. Pixel coordinates: origin top-left, y down.
// Angles are degrees counter-clockwise as seen on screen (the scene's own convention).
#include <SDL2/SDL.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/canvas_styles.h"
#include "engine/render/glyph_cache.h"

namespace kh {

class CanvasImageCache;

class Canvas {
public:
    /// A software renderer on its own RGBA image; needs no display and no SDL video init.
    /// Null (with a log line) when SDL cannot make it.
    static std::unique_ptr<Canvas> createOffscreen(int width, int height);
    /// Draws with a window's renderer, which stays the caller's.
    explicit Canvas(SDL_Renderer* renderer, int width, int height);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    SDL_Renderer* renderer() const { return renderer_; }

    /// Fills the whole surface, clip rectangle or not.
    void clear(Color color);
    /// A filled shape of `sizePx` centred on `centerPx`, with its outline inside its bounds.
    void drawShape(const ShapeStyle& style, Vec2 centerPx, Vec2 sizePx, float rotationDeg);
    /// Clears the surface to `bars`, then fills a view's background `viewPx` (x, y: its
    /// top-left corner) like any rectangle; one plain clear of the background where that gives
    /// the same picture (an opaque colour over the whole of a window canvas).
    void clearWithBackdrop(Color bars, const Rect& viewPx, Color background);
    /// A colour emoji whose larger side is `sizePx`, multiplied by `tint` (alpha = opacity).
    /// An emoji the font lacks draws nothing and is logged once.
    void drawEmoji(std::string_view utf8, Vec2 centerPx, float sizePx, float rotationDeg, Color tint,
                   bool flipX, bool flipY);
    /// Whether the emoji font can draw `utf8` (every code point of it).
    bool hasEmoji(std::string_view utf8);
    /// The emoji's bitmap size in pixels, or nothing when it cannot be drawn.
    std::optional<Vec2> emojiBitmapSize(std::string_view utf8);
    /// The size emojiBitmapSize() gives, without making the emoji (see GlyphCache::emojiSize);
    /// answered at once even while prefetching.
    std::optional<Vec2> emojiSize(std::string_view utf8);
    /// A text block placed by its alignment on `anchorPx`; '\n' breaks lines.
    void drawText(std::string_view utf8, Vec2 anchorPx, const TextStyle& style);
    /// The size `drawText` would cover (outline included, before rotation); 0 x 0 for empty text.
    Vec2 measureText(std::string_view utf8, const TextStyle& style);
    /// The same size, found without making the block's textures: for measuring at a scale
    /// nothing is drawn at.
    Vec2 textSize(std::string_view utf8, const TextStyle& style);
    /// A straight line of any width with round ends.
    void drawLine(Vec2 a, Vec2 b, float widthPx, Color color);
    /// A picture file (PNG) stretched to `sizePx`; a file that cannot be loaded draws nothing
    /// and is logged once.
    void drawImage(const std::string& path, Vec2 centerPx, Vec2 sizePx, float rotationDeg, Color tint,
                   bool flipX, bool flipY);
    /// The pixel size of a picture file, or nothing when it cannot be loaded.
    std::optional<Vec2> imagePixelSize(const std::string& path);

    /// Limits drawing to `clipPx` (x, y: its top-left corner, in pixels), or lifts the limit.
    void setClip(std::optional<Rect> clipPx);
    std::optional<Rect> clip() const { return clip_; }

    /// Writes what has been drawn as a PNG file; false (with a log line) on failure.
    bool savePng(const std::string& path);
    /// The colour at (x, y) of what has been drawn; transparent black outside the surface.
    Color readPixel(int x, int y);
    /// Shows the frame on a window; nothing to do offscreen.
    void present();

    /// From here to endBatch, consecutive draws that share a texture (or use none) reach the
    /// renderer as one geometry call, in the order they were asked for, so nothing that
    /// overlaps changes places. A software canvas draws each one at once as before: its
    /// triangles and its copies do not give the same pixels.
    void beginBatch();
    /// Draws what is pending and ends the batch.
    void endBatch();
    /// Whether this canvas draws as a window's does: batches, small shapes from stamps, one
    /// clear for an opaque background. On by default except on the software renderer; tests
    /// turn it on there to check that it draws the same picture.
    void setWindowDrawing(bool on) { canBatch_ = on; }

    /// From here to endGlyphPrefetch, texts and emoji asked for (measured or drawn) but not yet
    /// made are noted instead of made one by one; the end makes them all side by side on
    /// worker threads. Meanwhile a missing one measures as nothing and is not drawn.
    void beginGlyphPrefetch();
    void endGlyphPrefetch();
    /// Ends the prefetch by rasterising what was noted in the background, for the next canvas
    /// that prefetches the same texts and emoji (see GlyphCache::rasteriseAhead).
    void rasteriseGlyphsAhead();
    /// Ends the prefetch by rasterising what was noted on one thread beside the game, for this
    /// canvas to keep once done (see GlyphCache::rasteriseBesideTheGame).
    void rasteriseGlyphsBesideTheGame();
    /// Whether the rasterising ahead has finished (GlyphCache::aheadDone).
    static bool glyphsAheadDone();
    /// Keeps what was made beside the game for drawing to take (GlyphCache::keepAhead).
    void keepGlyphsAhead();
    /// Drops what is being made or was kept (GlyphCache::dropAhead).
    void dropGlyphsAhead();
    /// Texts and emoji kept whose textures are not made yet.
    size_t keptGlyphCount() const;

    /// Where picture files named relative to the data folder are found
    /// (default: $KH_DATA_DIR, else "data").
    void setDataDir(std::string dir) { dataDir_ = std::move(dir); }
    const std::string& dataDir() const { return dataDir_; }

    /// Cache sizes, for tests and the frame statistics.
    size_t cachedTextCount() const;
    size_t cachedEmojiCount() const;

private:
    Canvas(SDL_Surface* offscreen, SDL_Renderer* renderer, int width, int height);
    // Geometry goes through one pending list: openGeometry gives the index its vertices start
    // at (drawing what is pending first when the texture or the blending differs),
    // closeGeometry draws it at once unless a batch is open. Textures blend by their own mode.
    int openGeometry(SDL_Texture* texture, SDL_BlendMode blend = SDL_BLENDMODE_BLEND);
    void closeGeometry();
    void flushGeometry();
    void fillContour(const std::vector<Vec2>& contour, Vec2 centerPx, float rotationDeg, Color color,
                     bool concave);
    void ring(const std::vector<Vec2>& outer, const std::vector<Vec2>& inner, Vec2 centerPx, float rotationDeg,
              Color outerColor, Color innerColor);
    /// `texture` stretched over the box of `sizePx` whose top-left corner is `topLeft`, turned
    /// by `rotationDeg` about `pivot` (null: the box's centre).
    void copyTexture(SDL_Texture* texture, Vec2 topLeft, Vec2 sizePx, const Vec2* pivot, float rotationDeg,
                     Color tint, bool flipX, bool flipY);
    bool viewportFillsTarget() const;
    /// Whether a rectangle (canvas pixels) covers the whole canvas.
    bool coversSurface(const Rect& rectPx) const;
    /// A white picture of a small shape without outline (alpha: its coverage), made once per
    /// kind and whole-pixel size; null for shapes kept as geometry. `onPixels`: copied texel for
    /// texel onto whole pixels (sampled nearest, no margin); otherwise filtered, with a margin
    /// of one texel for the soft rim.
    SDL_Texture* stampFor(const ShapeStyle& style, int width, int height, bool onPixels);
    void logOnce(const std::string& line);

    SDL_Surface* offscreen_ = nullptr;   // owned, with renderer_, when offscreen
    void* offscreenPixels_ = nullptr;    // offscreen_'s pixels, owned
    SDL_Renderer* renderer_ = nullptr;
    int width_ = 0, height_ = 0;
    std::optional<Rect> clip_;
    std::string dataDir_;
    std::unique_ptr<GlyphCache> glyphs_;
    std::unique_ptr<CanvasImageCache> images_;
    std::unordered_set<std::string> logged_;
    bool canBatch_ = false;              // a renderer that draws its copies as geometry
    bool batching_ = false;
    bool pixelScale_ = false;            // within a batch: one canvas pixel is one target pixel
    SDL_Texture* geometryTexture_ = nullptr;
    SDL_BlendMode geometryBlend_ = SDL_BLENDMODE_BLEND;
    std::vector<SDL_Vertex> vertices_;   // the pending geometry, reused between draws
    std::vector<int> indices_;
    // Contours of the shape being drawn, reused so that a shape allocates nothing.
    std::vector<Vec2> contour_, rim_, body_, inner_, innerRim_;
    std::vector<int> triangulation_, ears_;
    // Small shapes drawn as one textured quad each on a batching canvas: a thin soft rim of
    // triangles costs far more there than a quad.
    std::unordered_map<uint64_t, TexturePtr> stamps_;
    std::unique_ptr<Canvas> stampCanvas_;   // draws the stamps in software, made on first use
};

}  // namespace kh
