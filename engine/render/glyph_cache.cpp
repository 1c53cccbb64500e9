#include "engine/render/glyph_cache.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <mutex>
#include <system_error>
#include <tuple>
#include <thread>

#include "engine/core/log.h"
#include "engine/render/glyph_utf8.h"

namespace kh {
namespace {

constexpr const char* kEmojiFontPath = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
constexpr const char* kRegularFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kBoldFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
constexpr size_t kSizedFontCapacity = 64;   // per-size fonts kept open, both faces together
constexpr int kEmojiStrikePx = 109;   // the one bitmap size the colour emoji font holds
constexpr int kMaxOutlinePx = 16;

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// Every surface is handled as ARGB8888 in native byte order: one uint32 a pixel.
SurfacePtr toArgb(SDL_Surface* s) {
    if (!s) return nullptr;
    return SurfacePtr(SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0));
}

uint32_t* row(SDL_Surface* s, int y) {
    return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + static_cast<ptrdiff_t>(y) * s->pitch);
}

// Half the size, averaging 2x2 blocks weighted by alpha so edges keep their colour.
SurfacePtr halve(SDL_Surface* src) {
    const int w = std::max(1, src->w / 2), h = std::max(1, src->h / 2);
    SurfacePtr dst(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!dst) return nullptr;
    for (int y = 0; y < h; ++y) {
        uint32_t* out = row(dst.get(), y);
        for (int x = 0; x < w; ++x) {
            uint32_t a = 0, r = 0, g = 0, b = 0;
            for (int dy = 0; dy < 2; ++dy) {
                const int sy = std::min(src->h - 1, y * 2 + dy);
                const uint32_t* in = row(src, sy);
                for (int dx = 0; dx < 2; ++dx) {
                    const uint32_t p = in[std::min(src->w - 1, x * 2 + dx)];
                    const uint32_t pa = p >> 24;
                    a += pa;
                    r += ((p >> 16) & 0xff) * pa;
                    g += ((p >> 8) & 0xff) * pa;
                    b += (p & 0xff) * pa;
                }
            }
            out[x] = a == 0 ? 0u
                            : ((a / 4) << 24) | ((r / a) << 16) | ((g / a) << 8) | (b / a);
        }
    }
    return dst;
}

// dst[i] = max(dst[i], src[i]) for i < n: in blocks of sixteen, which the compiler does at once.
void maxInto(uint8_t* __restrict dst, const uint8_t* __restrict src, size_t n) {
    size_t i = 0;
    for (; i + 16 <= n; i += 16)
        for (size_t j = 0; j < 16; ++j) dst[i + j] = std::max(dst[i + j], src[i + j]);
    for (; i < n; ++i) dst[i] = std::max(dst[i], src[i]);
}

// A white surface `pad` larger on each side whose alpha is the text's alpha grown by a disc
// of radius `pad`, soft at its rim: drawn tinted behind the text it makes the outline.
//
// Each pixel takes the largest text alpha under the disc, each tap weighted by its coverage.
// The taps of full coverage make, in every row of the disc, one run of columns: their maximum
// is read from a running maximum of each text row over that run's half-width. The rim's
// partial taps come in groups of one weight (the disc is symmetric): a group's largest alpha
// is found first and weighted once. Rounding keeps the order of values, and the maximum is the
// same in any order, so the picture is exactly the one a visit of every tap gives. Whole rows
// are handled at a time, so that the maxima run over many pixels at once.
SurfacePtr dilatedOutline(SDL_Surface* text, int pad) {
    SurfacePtr dst(SDL_CreateRGBSurfaceWithFormat(0, text->w + 2 * pad, text->h + 2 * pad, 32,
                                                  SDL_PIXELFORMAT_ARGB8888));
    if (!dst) return nullptr;
    const int w = text->w, h = text->h, outW = dst->w;
    struct Rim {
        float weight;
        std::vector<std::pair<int, int>> taps;   // dx, dy
    };
    std::vector<Rim> rims;                          // partial coverage, by weight
    std::vector<int> run(size_t(2 * pad + 1), -1);  // per row dy + pad: the full run's half-width
    for (int dy = -pad; dy <= pad; ++dy) {
        for (int dx = -pad; dx <= pad; ++dx) {
            const float coverage = std::clamp(static_cast<float>(pad) + 0.5f - std::hypot(float(dx), float(dy)), 0.0f, 1.0f);
            if (coverage >= 1) {
                run[size_t(dy + pad)] = std::max(run[size_t(dy + pad)], std::abs(dx));
            } else if (coverage > 0) {
                auto same = std::find_if(rims.begin(), rims.end(), [&](const Rim& r) { return r.weight == coverage; });
                if (same == rims.end()) same = rims.insert(rims.end(), Rim{coverage, {}});
                same->taps.push_back({dx, dy});
            }
        }
    }
    // The text's alpha with 2 * pad clear columns on either side: every read below stays inside.
    const size_t planeW = size_t(w + 4 * pad);
    std::vector<uint8_t> alpha(planeW * size_t(h), 0);
    std::vector<bool> inked(size_t(h), false);
    for (int y = 0; y < h; ++y) {
        const uint32_t* in = row(text, y);
        uint8_t* out = &alpha[size_t(y) * planeW + size_t(2 * pad)];
        for (int x = 0; x < w; ++x) out[x] = static_cast<uint8_t>(in[x] >> 24);
        inked[size_t(y)] = std::any_of(out, out + w, [](uint8_t a) { return a != 0; });
    }
    // The text's alpha at output column x is alpha[x + pad]. runMax[r][y * outW + x]: the
    // largest alpha of text row y over the columns r either side of that one.
    int widest = -1;
    for (int r : run) widest = std::max(widest, r);
    std::vector<std::vector<uint8_t>> runMax(size_t(widest + 1));
    for (int r = 0; r <= widest; ++r) {
        std::vector<uint8_t>& m = runMax[size_t(r)];
        m.resize(size_t(outW) * size_t(h));
        for (int y = 0; y < h; ++y) {
            uint8_t* line = &m[size_t(y) * size_t(outW)];
            const uint8_t* text = &alpha[size_t(y) * planeW + size_t(pad)];
            if (r == 0) {
                std::copy(text, text + outW, line);
                continue;
            }
            std::copy_n(&runMax[size_t(r - 1)][size_t(y) * size_t(outW)], outW, line);
            maxInto(line, text - r, size_t(outW));
            maxInto(line, text + r, size_t(outW));
        }
    }
    std::vector<uint8_t> full(static_cast<size_t>(outW)), group(static_cast<size_t>(outW));
    for (int y = 0; y < dst->h; ++y) {
        uint32_t* out = row(dst.get(), y);
        // Text rows y - 2 * pad .. y are under the disc of this row's pixels.
        bool near = false;
        for (int sy = std::max(0, y - 2 * pad); sy <= std::min(h - 1, y) && !near; ++sy) near = inked[size_t(sy)];
        if (!near) {
            std::fill(out, out + outW, 0x00ffffffu);
            continue;
        }
        std::fill(full.begin(), full.end(), uint8_t(0));
        for (int dy = -pad; dy <= pad; ++dy) {
            const int r = run[size_t(dy + pad)], sy = y - pad + dy;
            if (r >= 0 && sy >= 0 && sy < h) maxInto(full.data(), &runMax[size_t(r)][size_t(sy) * size_t(outW)], size_t(outW));
        }
        for (int x = 0; x < outW; ++x) out[x] = (uint32_t(full[size_t(x)]) << 24) | 0x00ffffffu;
        for (const Rim& rim : rims) {
            std::fill(group.begin(), group.end(), uint8_t(0));
            bool any = false;
            for (auto [dx, dy] : rim.taps) {
                const int sy = y - pad + dy;
                if (sy < 0 || sy >= h || !inked[size_t(sy)]) continue;
                maxInto(group.data(), &alpha[size_t(sy) * planeW + size_t(pad + dx)], size_t(outW));
                any = true;
            }
            if (!any) continue;
            for (int x = 0; x < outW; ++x) {
                const uint32_t weighted = static_cast<uint32_t>(static_cast<float>(group[size_t(x)]) * rim.weight + 0.5f);
                if (weighted > (out[x] >> 24)) out[x] = (weighted << 24) | 0x00ffffffu;
            }
        }
    }
    return dst;
}

constexpr size_t kMaxPrefetchHelpers = 5;    // threads beside the caller's own
constexpr size_t kPrefetchJobsPerHelper = 2;  // fewer are not worth a thread

// Every font is opened and closed under one lock: the FreeType library all of them share may
// not make or drop two faces at once (rendering with faces of their own, threads may).
std::mutex& fontLock() {
    static std::mutex lock;
    return lock;
}

TTF_Font* openFontQuietly(const char* path, int size) {
    std::lock_guard<std::mutex> lock(fontLock());
    return TTF_OpenFont(path, size);
}

void closeFont(TTF_Font* font) {
    if (!font) return;
    std::lock_guard<std::mutex> lock(fontLock());
    TTF_CloseFont(font);
}

TTF_Font* openFont(const char* path, int size) {
    TTF_Font* font = openFontQuietly(path, size);
    if (!font) logLine(std::string("render: cannot open font ") + path + ": " + TTF_GetError());
    return font;
}

void setWrappedAlign(TTF_Font* font, HAlign align) {
    static constexpr int kAlign[] = {TTF_WRAPPED_ALIGN_LEFT, TTF_WRAPPED_ALIGN_CENTER, TTF_WRAPPED_ALIGN_RIGHT};
    TTF_SetFontWrappedAlign(font, kAlign[static_cast<int>(align)]);
}

}  // namespace

struct GlyphCache::Raster {
    bool emoji = false;
    std::string key;    // in the emoji or the text cache
    std::string utf8;
    TextLayout layout;
    // An emoji's bitmap and its halvings; a text's glyphs and, when asked for, its outline.
    std::vector<SurfacePtr> surfaces;
    std::string failure;   // told by the thread that makes the textures
    bool made = false;
};

// A worker keeps one face of each kind open and resizes it when a job asks another size.
struct GlyphCache::WorkerFonts {
    TTF_Font* emoji = nullptr;
    TTF_Font* faces[2] = {nullptr, nullptr};   // regular, bold
    int sizes[2] = {0, 0};
    bool tried = false;
    ~WorkerFonts() {
        for (TTF_Font* f : {emoji, faces[0], faces[1]}) closeFont(f);
    }
    void openOnce() {
        if (tried) return;
        tried = true;
        emoji = openFontQuietly(kEmojiFontPath, kEmojiStrikePx);
        faces[0] = openFontQuietly(kRegularFontPath, 32);
        faces[1] = openFontQuietly(kBoldFontPath, 32);
        sizes[0] = sizes[1] = 32;
    }
    TTF_Font* emojiFace() {
        openOnce();
        return emoji;
    }
    TTF_Font* face(const TextLayout& layout) {
        openOnce();
        const int kind = layout.bold && faces[1] ? 1 : 0;
        if (!faces[kind]) return nullptr;
        if (sizes[kind] != layout.sizePx) {
            TTF_SetFontSize(faces[kind], layout.sizePx);
            sizes[kind] = layout.sizePx;
        }
        setWrappedAlign(faces[kind], layout.align);
        return faces[kind];
    }
};

struct GlyphCache::Ahead {
    std::thread thread;
    std::vector<std::unique_ptr<Raster>> rasters;
    std::vector<std::unique_ptr<WorkerFonts>> fonts;   // one set per thread making them
    bool holdsTtf = false;   // a reference of its own: the cache that noted them may close SDL_ttf
    std::atomic<bool> done{false};   // the thread has made all it will
    std::atomic<bool> stop{false};   // nobody wants the rest: start no further job
    void clear() {
        if (thread.joinable()) thread.join();
        rasters.clear();
        fonts.clear();
        if (holdsTtf) TTF_Quit();
        holdsTtf = false;
        done = false;
        stop = false;
    }
    ~Ahead() { clear(); }
};

GlyphCache::Ahead& GlyphCache::ahead() {
    static Ahead pool;
    return pool;
}

const EmojiGlyph::Level& EmojiGlyph::levelFor(float sizePx) const {
    size_t chosen = 0;
    for (size_t i = 1; i < levels.size(); ++i) {
        if (static_cast<float>(std::max(levels[i].width, levels[i].height)) >= sizePx) chosen = i;
    }
    return levels[chosen];
}

TextLayout TextLayout::from(const TextStyle& style) {
    TextLayout layout;
    // Sizes from scene data: NaN and absurd values fall back into range instead of overflowing.
    const auto whole = [](float v, int lo, int hi) {
        return std::isfinite(v) ? static_cast<int>(std::lround(std::clamp(v, float(lo), float(hi)))) : lo;
    };
    layout.sizePx = whole(style.sizePx, 1, 512);
    layout.bold = style.bold;
    layout.wrapWidthPx = whole(style.wrapWidthPx, 0, 16384);
    layout.align = style.hAlign;
    layout.outlinePx = style.outline.a > 0
                           ? whole(style.outlineWidthPx, 0, kMaxOutlinePx)
                           : 0;
    return layout;
}

template <class Value>
typename GlyphCache::Lru<Value>::Slot* GlyphCache::Lru<Value>::find(const std::string& key) {
    auto it = slots.find(key);
    if (it == slots.end()) return nullptr;
    order.splice(order.begin(), order, it->second.order);
    return &it->second;
}

template <class Value>
void GlyphCache::Lru<Value>::put(const std::string& key, std::unique_ptr<Value> value, size_t capacity) {
    while (slots.size() >= capacity && !order.empty()) {
        slots.erase(order.back());
        order.pop_back();
    }
    order.push_front(key);
    slots[key] = Slot{std::move(value), order.begin()};
}

GlyphCache::GlyphCache(SDL_Renderer* renderer) : renderer_(renderer) {
    emojiFont_ = openFont(kEmojiFontPath, kEmojiStrikePx);
    regularFont_ = openFont(kRegularFontPath, 32);
    boldFont_ = openFont(kBoldFontPath, 32);
}

GlyphCache::~GlyphCache() {
    // Textures first: they belong to the renderer, the fonts to SDL_ttf.
    emojis_.slots.clear();
    texts_.slots.clear();
    pending_.clear();
    workerFonts_.clear();
    for (TTF_Font* f : {emojiFont_, regularFont_, boldFont_}) closeFont(f);
    for (auto& [key, f] : sizedFonts_) closeFont(f);
}

bool GlyphCache::hasEmoji(std::string_view utf8) const {
    std::vector<char32_t> points;
    if (!emojiFont_ || !decodeUtf8(utf8, &points)) return false;
    bool any = false;
    for (char32_t c : points) {
        if (isEmojiJoiner(c)) continue;
        if (!TTF_GlyphIsProvided32(emojiFont_, static_cast<Uint32>(c))) return false;
        any = true;
    }
    return any;
}

const EmojiGlyph* GlyphCache::emoji(std::string_view utf8) {
    const std::string key(utf8);
    if (auto* slot = emojis_.find(key)) return slot->value.get();
    std::unique_ptr<EmojiGlyph> glyph;
    if (std::unique_ptr<Raster> kept = takeKept(keptEmoji_, key)) {
        glyph = emojiFrom(*kept);   // made ahead: only its textures were missing
    } else if (hasEmoji(utf8)) {
        if (prefetching_) {
            notePending(true, key, key, TextLayout{});
            return nullptr;
        }
        glyph = renderEmoji(key);
    }
    const EmojiGlyph* result = glyph.get();
    emojis_.put(key, std::move(glyph), kEmojiCapacity);
    return result;
}

namespace {
std::string textKey(std::string_view utf8, const TextLayout& layout) {
    std::string key(utf8);
    key += '\x1f' + std::to_string(layout.sizePx) + (layout.bold ? "b" : "r") + std::to_string(layout.wrapWidthPx) +
           "a" + std::to_string(static_cast<int>(layout.align)) + "o" + std::to_string(layout.outlinePx);
    return key;
}
}  // namespace

std::pair<int, int> GlyphCache::textSize(std::string_view utf8, const TextLayout& layout) {
    if (utf8.empty() || !regularFont_) return {0, 0};
    const std::string key = textKey(utf8, layout);
    if (auto* slot = texts_.find(key)) {
        const TextImage* image = slot->value.get();
        return image ? std::pair(image->width, image->height) : std::pair(0, 0);
    }
    if (auto it = textSizes_.find(key); it != textSizes_.end()) return it->second;
    // One line is as wide and high as the font measures it, which needs no pixels; a block of
    // several lines is laid out and drawn as text() would, for the size of its surface. The
    // outline only pads it.
    std::pair<int, int> size{0, 0};
    if (TTF_Font* font = textFont(layout)) {
        const std::string text(utf8);
        int width = 0, height = 0;
        if (layout.wrapWidthPx == 0 && text.find('\n') == std::string::npos) {
            if (TTF_SizeUTF8(font, text.c_str(), &width, &height) != 0 || width <= 0) width = height = 0;
        } else if (SurfacePtr glyphs{TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), SDL_Color{255, 255, 255, 255},
                                                                     static_cast<Uint32>(layout.wrapWidthPx))}) {
            width = glyphs->w;
            height = glyphs->h;
        }
        if (width > 0) size = {width + 2 * layout.outlinePx, height + 2 * layout.outlinePx};
    }
    if (textSizes_.size() >= kTextCapacity) textSizes_.clear();
    textSizes_.emplace(key, size);
    return size;
}

std::pair<int, int> GlyphCache::emojiSize(std::string_view utf8) {
    const std::string key(utf8);
    if (auto* slot = emojis_.find(key)) {
        const EmojiGlyph* glyph = slot->value.get();
        return glyph ? std::pair(glyph->levels.front().width, glyph->levels.front().height) : std::pair(0, 0);
    }
    if (auto it = emojiSizes_.find(key); it != emojiSizes_.end()) return it->second;
    // The bitmap is the rendered line, as large as the font measures it.
    std::pair<int, int> size{0, 0};
    int width = 0, height = 0;
    if (hasEmoji(utf8) && TTF_SizeUTF8(emojiFont_, key.c_str(), &width, &height) == 0 && width > 0 && height > 0)
        size = {width, height};
    if (emojiSizes_.size() >= kEmojiCapacity) emojiSizes_.clear();
    emojiSizes_.emplace(key, size);
    return size;
}

const TextImage* GlyphCache::text(std::string_view utf8, const TextLayout& layout) {
    if (utf8.empty() || !regularFont_) return nullptr;
    std::string key = textKey(utf8, layout);
    if (auto* slot = texts_.find(key)) return slot->value.get();
    std::unique_ptr<Raster> kept = takeKept(keptTexts_, key);   // made ahead: only its texture is missing
    if (!kept && prefetching_) {
        notePending(false, key, std::string(utf8), layout);
        return nullptr;
    }
    std::unique_ptr<TextImage> image = kept ? textFrom(*kept) : renderText(std::string(utf8), layout);
    const TextImage* result = image.get();
    texts_.put(key, std::move(image), kTextCapacity);
    return result;
}

TexturePtr GlyphCache::makeTexture(SDL_Surface* surface) {
    TexturePtr texture(SDL_CreateTextureFromSurface(renderer_, surface));
    if (texture) {
        SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    }
    return texture;
}

void GlyphCache::notePending(bool emoji, const std::string& key, std::string utf8, const TextLayout& layout) {
    for (const auto& r : pending_)
        if (r->emoji == emoji && r->key == key) return;
    auto raster = std::make_unique<Raster>();
    raster->emoji = emoji;
    raster->key = key;
    raster->utf8 = std::move(utf8);
    raster->layout = layout;
    pending_.push_back(std::move(raster));
}

void GlyphCache::beginPrefetch() { prefetching_ = true; }

size_t GlyphCache::helpersFor(size_t jobs) {
    const size_t cores = std::thread::hardware_concurrency();
    return std::min({kMaxPrefetchHelpers, cores > 1 ? cores - 1 : size_t(0), jobs / kPrefetchJobsPerHelper});
}

void GlyphCache::rasteriseAll(std::vector<Raster*> jobs, const std::vector<WorkerFonts*>& helpers,
                              const std::function<void(Raster&)>& ownRender, const std::atomic<bool>* stop) {
    // The costliest first, so that a large outlined title does not start last and hold up the
    // rest; jobs of equal cost (sizes repeat) stay together, and a worker keeps its font size.
    auto cost = [](const Raster& r) {
        if (r.emoji) return 40.0 * 40.0;   // about a short word
        const double size = r.layout.sizePx, outline = r.layout.outlinePx;
        return size * size * double(r.utf8.size()) * (1 + outline / 2);
    };
    std::stable_sort(jobs.begin(), jobs.end(), [&](const Raster* a, const Raster* b) {
        return std::tuple(-cost(*a), a->emoji, a->layout.bold, a->layout.sizePx) <
               std::tuple(-cost(*b), b->emoji, b->layout.bold, b->layout.sizePx);
    });
    // Each thread takes the next job not yet taken: an outlined title costs ten plain words.
    std::atomic<size_t> next{0};
    auto work = [&](WorkerFonts* fonts) {
        for (size_t i = next++; i < jobs.size() && !(stop && *stop); i = next++) {
            Raster& r = *jobs[i];
            if (fonts) rasteriseWith(r, r.emoji ? fonts->emojiFace() : fonts->face(r.layout));
            else ownRender(r);
        }
    };
    std::vector<std::thread> workers;
    for (WorkerFonts* fonts : helpers) {
        try {
            workers.emplace_back(work, fonts);
        } catch (const std::system_error&) {
            break;   // this thread does the rest
        }
    }
    work(nullptr);
    for (std::thread& t : workers) t.join();
}

void GlyphCache::endPrefetch() {
    prefetching_ = false;
    std::vector<std::unique_ptr<Raster>> jobs = std::move(pending_);
    pending_.clear();
    takeAhead(jobs);   // what was made ahead and is not asked for goes now as well
    if (jobs.empty()) return;
    std::vector<Raster*> todo;
    for (auto& job : jobs)
        if (!job->made) todo.push_back(job.get());
    const size_t helpers = helpersFor(todo.size());
    while (workerFonts_.size() < helpers) workerFonts_.push_back(std::make_unique<WorkerFonts>());
    std::vector<WorkerFonts*> helperFonts;
    for (size_t h = 0; h < helpers; ++h) helperFonts.push_back(workerFonts_[h].get());
    rasteriseAll(std::move(todo), helperFonts, [this](Raster& r) {   // this thread's part, with its own fonts
        rasteriseWith(r, r.emoji ? emojiFont_ : textFont(r.layout));
    });
    for (auto& job : jobs) {
        if (job->emoji) emojis_.put(job->key, emojiFrom(*job), kEmojiCapacity);
        else texts_.put(job->key, textFrom(*job), kTextCapacity);
    }
}

void GlyphCache::rasteriseAhead() { startAhead(kMaxPrefetchHelpers + 1); }

// One thread: the game goes on beside it, and the texts are wanted only when they come into view.
void GlyphCache::rasteriseBesideTheGame() { startAhead(1); }

void GlyphCache::startAhead(size_t threads) {
    prefetching_ = false;
    Ahead& pool = ahead();
    pool.clear();   // one set ahead at a time
    pool.rasters = std::move(pending_);
    pending_.clear();
    if (pool.rasters.empty() || TTF_Init() != 0) {
        pool.rasters.clear();
        return;
    }
    pool.holdsTtf = true;
    const size_t helpers = std::min(threads > 0 ? threads - 1 : 0, helpersFor(pool.rasters.size()));
    for (size_t i = 0; i <= helpers; ++i) pool.fonts.push_back(std::make_unique<WorkerFonts>());
    std::vector<Raster*> jobs;
    for (auto& r : pool.rasters) jobs.push_back(r.get());
    std::vector<WorkerFonts*> helperFonts;
    for (size_t i = 1; i < pool.fonts.size(); ++i) helperFonts.push_back(pool.fonts[i].get());
    WorkerFonts* own = pool.fonts[0].get();
    try {
        pool.thread = std::thread([jobs = std::move(jobs), helperFonts = std::move(helperFonts), own, &pool]() mutable {
            rasteriseAll(std::move(jobs), helperFonts, [own](Raster& r) {
                rasteriseWith(r, r.emoji ? own->emojiFace() : own->face(r.layout));
            }, &pool.stop);
            pool.done = true;
        });
    } catch (const std::system_error&) {
        pool.clear();   // the window makes them itself
    }
}

bool GlyphCache::aheadDone() {
    Ahead& pool = ahead();
    return pool.rasters.empty() || pool.done;
}

void GlyphCache::keepAhead() {
    Ahead& pool = ahead();
    if (pool.thread.joinable()) pool.thread.join();
    for (auto& made : pool.rasters)
        if (made->made && !pool.stop) (made->emoji ? keptEmoji_ : keptTexts_)[made->key] = std::move(made);
    pool.clear();
}

void GlyphCache::dropAhead() {
    ahead().stop = true;
    keptTexts_.clear();
    keptEmoji_.clear();
}

std::unique_ptr<GlyphCache::Raster> GlyphCache::takeKept(
    std::unordered_map<std::string, std::unique_ptr<Raster>>& kept, const std::string& key) {
    if (kept.empty()) return nullptr;
    auto it = kept.find(key);
    if (it == kept.end()) return nullptr;
    std::unique_ptr<Raster> raster = std::move(it->second);
    kept.erase(it);
    return raster;
}

void GlyphCache::takeAhead(std::vector<std::unique_ptr<Raster>>& jobs) {
    Ahead& pool = ahead();
    if (pool.rasters.empty()) return;
    if (pool.thread.joinable()) pool.thread.join();
    for (auto& job : jobs) {
        for (auto& made : pool.rasters) {
            if (made && made->made && made->emoji == job->emoji && made->key == job->key) {
                job = std::move(made);
                break;
            }
        }
    }
    pool.clear();
}

void GlyphCache::rasteriseWith(Raster& raster, TTF_Font* font) {
    raster.made = true;
    if (raster.emoji) {
        // The colour bitmap ignores the foreground colour; white keeps any monochrome fallback tintable.
        SurfacePtr rendered(font ? TTF_RenderUTF8_Blended(font, raster.utf8.c_str(), SDL_Color{255, 255, 255, 255})
                                 : nullptr);
        SurfacePtr level = toArgb(rendered.get());
        if (!level) raster.failure = "render: cannot render emoji " + raster.utf8 + ": " + TTF_GetError();
        while (level) {
            const bool smallest = std::min(level->w, level->h) < 16;
            SurfacePtr next = smallest ? nullptr : halve(level.get());
            raster.surfaces.push_back(std::move(level));
            level = std::move(next);
        }
        return;
    }
    if (!font) return;
    SurfacePtr rendered(TTF_RenderUTF8_Blended_Wrapped(font, raster.utf8.c_str(), SDL_Color{255, 255, 255, 255},
                                                        static_cast<Uint32>(raster.layout.wrapWidthPx)));
    SurfacePtr glyphs = toArgb(rendered.get());
    if (!glyphs) return;
    SurfacePtr ring = raster.layout.outlinePx > 0 ? dilatedOutline(glyphs.get(), raster.layout.outlinePx) : nullptr;
    raster.surfaces.push_back(std::move(glyphs));
    raster.surfaces.push_back(std::move(ring));
}

std::unique_ptr<EmojiGlyph> GlyphCache::emojiFrom(Raster& raster) {
    if (!raster.failure.empty()) logLine(raster.failure);
    auto glyph = std::make_unique<EmojiGlyph>();
    for (const SurfacePtr& level : raster.surfaces) {
        TexturePtr texture = makeTexture(level.get());
        if (!texture) break;
        glyph->levels.push_back({std::move(texture), level->w, level->h});
    }
    if (glyph->levels.empty()) return nullptr;
    return glyph;
}

std::unique_ptr<TextImage> GlyphCache::textFrom(Raster& raster) {
    if (raster.surfaces.empty()) return nullptr;
    const TextLayout& layout = raster.layout;
    SDL_Surface* glyphs = raster.surfaces[0].get();
    auto image = std::make_unique<TextImage>();
    image->text = makeTexture(glyphs);
    if (!image->text) return nullptr;
    image->pad = layout.outlinePx;
    image->width = glyphs->w + 2 * image->pad;
    image->height = glyphs->h + 2 * image->pad;
    if (SDL_Surface* ring = raster.surfaces[1].get()) image->outline = makeTexture(ring);
    return image;
}

std::unique_ptr<EmojiGlyph> GlyphCache::renderEmoji(const std::string& utf8) {
    Raster raster;
    raster.emoji = true;
    raster.utf8 = utf8;
    rasteriseWith(raster, emojiFont_);
    return emojiFrom(raster);
}

std::unique_ptr<TextImage> GlyphCache::renderText(const std::string& utf8, const TextLayout& layout) {
    Raster raster;
    raster.utf8 = utf8;
    raster.layout = layout;
    rasteriseWith(raster, textFont(layout));
    return textFrom(raster);
}

TTF_Font* GlyphCache::textFont(const TextLayout& layout) {
    const bool bold = layout.bold && boldFont_;
    TTF_Font* font = nullptr;
    if (auto it = sizedFonts_.find({bold, layout.sizePx}); it != sizedFonts_.end()) {
        font = it->second;
    } else if (sizedFonts_.size() < kSizedFontCapacity) {
        font = openFont(bold ? kBoldFontPath : kRegularFontPath, layout.sizePx);
        if (font) sizedFonts_[{bold, layout.sizePx}] = font;
    }
    if (!font) {  // past the capacity (or the file went away): the shared face, resized
        font = bold ? boldFont_ : regularFont_;
        if (!font) return nullptr;
        TTF_SetFontSize(font, layout.sizePx);
    }
    setWrappedAlign(font, layout.align);
    return font;
}

}  // namespace kh
