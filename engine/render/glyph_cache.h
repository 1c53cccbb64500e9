#pragma once
// Rendered emoji and text, kept as textures of one renderer so each is rasterised once.
// Text is drawn white and tinted at draw time, so colours are not part of the key.
#include <SDL2/SDL.h>

#include <atomic>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/canvas_styles.h"

typedef struct _TTF_Font TTF_Font;

namespace kh {

struct TextureDeleter {
    void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
};
using TexturePtr = std::unique_ptr<SDL_Texture, TextureDeleter>;

/// One emoji at its bitmap size and at halved sizes, so that small sprites stay crisp.
struct EmojiGlyph {
    struct Level {
        TexturePtr texture;
        int width = 0, height = 0;
    };
    std::vector<Level> levels;  // levels[0] is the font's own bitmap
    /// The level to scale down from for a picture whose larger side is `sizePx`.
    const Level& levelFor(float sizePx) const;
};

/// A text block as it is laid out: the white glyphs and, when asked for, a white outline behind them.
struct TextImage {
    TexturePtr text;
    TexturePtr outline;   // null without an outline; `pad` larger than the text on every side
    int width = 0, height = 0;   // of the whole block, outline included
    int pad = 0;
};

/// What decides a text's pixels (colours are applied by tinting).
struct TextLayout {
    int sizePx = 32;
    bool bold = false;
    int wrapWidthPx = 0;
    HAlign align = HAlign::Center;
    int outlinePx = 0;
    /// The layout a style asks for, rounded to whole pixels.
    static TextLayout from(const TextStyle& style);
};

class GlyphCache {
public:
    static constexpr size_t kTextCapacity = 512;
    static constexpr size_t kEmojiCapacity = 256;

    /// Opens the fonts; TTF_Init must have been called. Textures are made for `renderer`.
    explicit GlyphCache(SDL_Renderer* renderer);
    ~GlyphCache();
    GlyphCache(const GlyphCache&) = delete;
    GlyphCache& operator=(const GlyphCache&) = delete;

    /// Whether the emoji font has a glyph for every code point of `utf8` (joiners and
    /// variation selectors aside); false for empty or malformed text.
    bool hasEmoji(std::string_view utf8) const;
    /// The rendered emoji, made on first use; null when the font cannot draw it.
    const EmojiGlyph* emoji(std::string_view utf8);
    /// The rendered text block, made on first use; null for empty text or a render failure.
    const TextImage* text(std::string_view utf8, const TextLayout& layout);
    /// The width and height text() gives the block (outline included), without making its
    /// outline or textures: layout measures at a scale nothing is drawn at. 0 x 0 when text()
    /// would give null for want of a font or of pixels. Answered at once even while prefetching.
    std::pair<int, int> textSize(std::string_view utf8, const TextLayout& layout);
    /// The same for an emoji: the size of the bitmap emoji() makes (its largest level), without
    /// making it. 0 x 0 when the font cannot draw it.
    std::pair<int, int> emojiSize(std::string_view utf8);

    /// Between these two, a text or an emoji not in the cache is not made at once: it is noted
    /// (and answered with null), and endPrefetch() rasterises all of them side by side on
    /// worker threads, then makes their textures on this thread. A scene's glyphs are made so
    /// before its first frame.
    void beginPrefetch();
    void endPrefetch();
    /// Ends a prefetch for a cache that is not the one that will draw (the window's, before the
    /// window opens): what was noted is rasterised on worker threads in the background, and the
    /// next endPrefetch() of any cache takes the pixels of the same texts and emoji from there
    /// instead of making them again. What it does not take is dropped then.
    void rasteriseAhead();
    /// Ends a prefetch of texts and emoji a scene may show later (those outside every view):
    /// what was noted is rasterised on one worker thread beside the game, nothing waits for
    /// it, and once keepAhead() takes the pixels, text() and emoji() make their textures from
    /// them when first asked.
    void rasteriseBesideTheGame();
    /// Whether rasterising ahead has finished (true when nothing is being made ahead).
    static bool aheadDone();
    /// Keeps what was made ahead for text() and emoji() (see rasteriseBesideTheGame); waits for
    /// the worker when it is not done.
    void keepAhead();
    /// Drops what was made or is still being made ahead and what was kept: the worker stops
    /// after the text at hand, and nothing here waits for it.
    void dropAhead();

    size_t textCount() const { return texts_.size(); }
    /// Texts and emoji made ahead and kept, whose textures are not made yet.
    size_t keptCount() const { return keptTexts_.size() + keptEmoji_.size(); }
    size_t emojiCount() const { return emojis_.size(); }
    /// False when a font file could not be opened (nothing of that kind is drawn then).
    bool emojiFontOpen() const { return emojiFont_ != nullptr; }
    bool textFontOpen() const { return regularFont_ != nullptr; }

private:
    // A small least-recently-used map: the list holds keys, newest first.
    template <class Value>
    struct Lru {
        struct Slot {
            std::unique_ptr<Value> value;   // null: known to fail, not tried again
            std::list<std::string>::iterator order;
        };
        std::list<std::string> order;
        std::unordered_map<std::string, Slot> slots;
        size_t size() const { return slots.size(); }
        Slot* find(const std::string& key);
        void put(const std::string& key, std::unique_ptr<Value> value, size_t capacity);
    };

    struct Raster;         // the pixels of one text or emoji, made on any thread
    struct WorkerFonts;    // the fonts one worker thread renders with
    struct Ahead;          // rasters made before any cache asked for them, and their thread
    static Ahead& ahead();
    static size_t helpersFor(size_t jobs);
    /// Rasterises every job, costliest first: `helpers` threads take jobs beside the caller,
    /// which renders its own with `ownRender`. No job is started once `stop` (when given) is set.
    static void rasteriseAll(std::vector<Raster*> jobs, const std::vector<WorkerFonts*>& helpers,
                             const std::function<void(Raster&)>& ownRender, const std::atomic<bool>* stop = nullptr);
    /// Rasterises what was noted on `threads` worker threads (their count capped by the jobs).
    void startAhead(size_t threads);
    /// A kept raster of `key`, taken out of `kept`; null when there is none.
    static std::unique_ptr<Raster> takeKept(std::unordered_map<std::string, std::unique_ptr<Raster>>& kept,
                                            const std::string& key);
    static void rasteriseWith(Raster& raster, TTF_Font* font);
    void takeAhead(std::vector<std::unique_ptr<Raster>>& jobs);

    std::unique_ptr<EmojiGlyph> renderEmoji(const std::string& utf8);
    std::unique_ptr<TextImage> renderText(const std::string& utf8, const TextLayout& layout);
    std::unique_ptr<EmojiGlyph> emojiFrom(Raster& raster);
    std::unique_ptr<TextImage> textFrom(Raster& raster);
    void notePending(bool emoji, const std::string& key, std::string utf8, const TextLayout& layout);
    TTF_Font* textFont(const TextLayout& layout);
    TexturePtr makeTexture(SDL_Surface* surface);

    SDL_Renderer* renderer_;
    TTF_Font* emojiFont_ = nullptr;
    TTF_Font* regularFont_ = nullptr;
    TTF_Font* boldFont_ = nullptr;
    // One open font per face and size in use: resizing a font object empties SDL_ttf's glyph
    // cache, which made every text block load its glyphs again.
    std::map<std::pair<bool, int>, TTF_Font*> sizedFonts_;
    Lru<EmojiGlyph> emojis_;
    Lru<TextImage> texts_;
    std::unordered_map<std::string, std::pair<int, int>> textSizes_;   // by textKey, for textSize()
    std::unordered_map<std::string, std::pair<int, int>> emojiSizes_;  // for emojiSize()
    bool prefetching_ = false;
    std::vector<std::unique_ptr<Raster>> pending_;      // noted while prefetching
    // Made ahead beside the game and kept until first asked for (keepAhead), by cache key.
    std::unordered_map<std::string, std::unique_ptr<Raster>> keptTexts_, keptEmoji_;
    std::vector<std::unique_ptr<WorkerFonts>> workerFonts_;   // one set per worker, kept open
};

}  // namespace kh
