/*
 * Draws on offscreen canvases and reads the pixels back, so shapes, lines, emoji, text, pictures
 * and clipping are judged by what they leave on the surface. The fixture gives each of its tests a
 * canvas of 200 by 200 cleared to one background colour, and sample points are compared with a
 * small tolerance. The later tests repeat the same draw calls on several canvases and compare
 * these: drawn directly against batched, and glyphs made while drawing against glyphs prepared
 * ahead. Those paths depend on call order: open the batch or prefetch, draw or note the texts,
 * then finish it.
 */
#include "engine/render/canvas.h"

#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/core/log.h"

namespace kh {
namespace {

// The three channels differ and none is 0 or 1, so the pure colours, black and white that the
// tests draw all stand out against it.
const Color kBackground = Color::hex(0x204060);

class CanvasTest : public ::testing::Test {
protected:
    void SetUp() override {
        canvas = Canvas::createOffscreen(200, 200);
        // A fatal failure here also keeps the test body from running, so the tests use canvas
        // without checking it again.
        ASSERT_NE(canvas, nullptr);
        canvas->clear(kBackground);
    }
    // Compares channel by channel, alpha included. The default of 0.02 is about five steps of an
    // 8-bit channel.
    static bool near(Color a, Color b, float tolerance = 0.02f) {
        return std::fabs(a.r - b.r) <= tolerance && std::fabs(a.g - b.g) <= tolerance &&
               std::fabs(a.b - b.b) <= tolerance && std::fabs(a.a - b.a) <= tolerance;
    }
    // Whether any pixel of the square area differs from the background.
    bool anyDrawn(int x0, int y0, int x1, int y1) {
        // Looks at every second pixel in both directions to save reads, so a single stray pixel
        // can slip through. The right and lower bounds are not part of the area.
        for (int y = y0; y < y1; y += 2)
            for (int x = x0; x < x1; x += 2)
                if (!near(canvas->readPixel(x, y), kBackground)) return true;
        return false;
    }
    std::unique_ptr<Canvas> canvas;
};

TEST_F(CanvasTest, ClearFillsEveryPixelAndOutsideReadsTransparent) {
    EXPECT_TRUE(near(canvas->readPixel(0, 0), kBackground));
    EXPECT_TRUE(near(canvas->readPixel(199, 199), kBackground));
    // Valid columns run from 0 to 199, so -1 and 200 are the nearest ones outside. They give a
    // clear colour, which no pixel of the opaque background could.
    EXPECT_EQ(canvas->readPixel(-1, 5), Color::clear());
    EXPECT_EQ(canvas->readPixel(200, 5), Color::clear());
}

TEST_F(CanvasTest, EveryShapeKindFillsItsCentreAndNothingOutside) {
    const Color red(1, 0, 0);
    struct Case {
        ShapeKind kind;
        Vec2 outsideButInBounds;   // a point in the bounding box that the shape leaves alone
    };
    // The shapes span 50 to 150 both ways. The round box has a radius of 40, and (52, 52) is about
    // 54 from the centre of that corner's arc; (55, 55) is about 64 from the middle of an ellipse
    // of radius 50; the arrow's stem starts at x 80, far right of (55, 145).
    const Case cases[] = {{ShapeKind::Rect, {0, 0}},
                          {ShapeKind::RoundBox, {52, 52}},   // the rounded corner
                          {ShapeKind::Ellipse, {55, 55}},
                          {ShapeKind::Polygon, {55, 145}}};
    for (const Case& c : cases) {
        // Without this the previous shape would still be there and could cover the point that has
        // to stay empty.
        canvas->clear(kBackground);
        ShapeStyle style;
        style.kind = c.kind;
        style.fill = red;
        style.cornerRadius = 0.4f;
        // A concave arrow pointing up: its lower left is empty.
        style.points = {{0, -0.5f}, {0.5f, 0}, {0.2f, 0}, {0.2f, 0.5f}, {-0.2f, 0.5f}, {-0.2f, 0}, {-0.5f, 0}};
        canvas->drawShape(style, {100, 100}, {100, 100}, 0);
        SCOPED_TRACE(static_cast<int>(c.kind));
        EXPECT_TRUE(near(canvas->readPixel(100, 100), red));
        EXPECT_TRUE(near(canvas->readPixel(100, 60), red));
        EXPECT_TRUE(near(canvas->readPixel(10, 10), kBackground));
        EXPECT_TRUE(near(canvas->readPixel(160, 100), kBackground));
        // A rectangle fills its whole bounding box and so has no such point; its {0, 0} is not
        // read.
        if (c.kind != ShapeKind::Rect) {
            EXPECT_TRUE(near(canvas->readPixel(static_cast<int>(c.outsideButInBounds.x),
                                               static_cast<int>(c.outsideButInBounds.y)),
                             kBackground));
        }
    }
}

TEST_F(CanvasTest, OutlineSitsInsideTheEdgeAndFillInside) {
    ShapeStyle style;
    style.fill = Color(0, 1, 0);
    style.outline = Color(0, 0, 1);
    style.outlineWidthPx = 6;
    // The box spans x 50 to 150 and y 70 to 130, so the outline takes x 50 to 56 on the left and y
    // 70 to 76 at the top. An outline centred on the edge would begin at x 47 and colour the pixel
    // tested last.
    canvas->drawShape(style, {100, 100}, {100, 60}, 0);
    EXPECT_TRUE(near(canvas->readPixel(52, 100), style.outline));    // 2 px in from the left edge
    EXPECT_TRUE(near(canvas->readPixel(100, 73), style.outline));    // 3 px below the top edge
    EXPECT_TRUE(near(canvas->readPixel(100, 100), style.fill));
    EXPECT_TRUE(near(canvas->readPixel(47, 100), kBackground));      // outside stays untouched
}

TEST_F(CanvasTest, RotationTurnsCounterClockwiseOnScreen) {
    // A bar pointing right, turned 90 degrees, points up (y smaller).
    ShapeStyle style;
    style.fill = Color(1, 1, 0);
    canvas->drawShape(style, {100, 100}, {80, 10}, 0);
    EXPECT_TRUE(near(canvas->readPixel(130, 100), style.fill));
    canvas->clear(kBackground);
    // Unturned, the bar covers x 60 to 140 in a strip 10 high. Turned, it covers y 60 to 140 in a
    // strip 10 wide, which takes in (100, 70) and leaves (130, 100) free.
    canvas->drawShape(style, {100, 100}, {80, 10}, 90);
    EXPECT_TRUE(near(canvas->readPixel(100, 70), style.fill));
    EXPECT_TRUE(near(canvas->readPixel(130, 100), kBackground));
}

TEST_F(CanvasTest, TranslucentFillBlendsWithWhatIsBelow) {
    ShapeStyle style;
    style.fill = Color(1, 1, 1, 0.5f);
    canvas->drawShape(style, {100, 100}, {50, 50}, 0);
    // Half way from the background to white: red, for example, goes from about 0.13 to about 0.56.
    // The result has to be opaque although the fill is not.
    const Color mixed = lerp(kBackground, Color::white(), 0.5f);
    EXPECT_TRUE(near(canvas->readPixel(100, 100), {mixed.r, mixed.g, mixed.b, 1}, 0.03f));
}

TEST_F(CanvasTest, LineCoversItsLengthAndWidthOnly) {
    // The middle of this line is (100, 100). The point (100, 120) lies about 17 pixels off its
    // axis, where half the width is 4, and (190, 160) lies about 14 pixels past its end.
    canvas->drawLine({20, 50}, {180, 150}, 8, Color(1, 0, 0));
    EXPECT_TRUE(near(canvas->readPixel(100, 100), Color(1, 0, 0)));
    EXPECT_TRUE(near(canvas->readPixel(20, 50), Color(1, 0, 0)));
    EXPECT_TRUE(near(canvas->readPixel(100, 120), kBackground));
    EXPECT_TRUE(near(canvas->readPixel(190, 160), kBackground));
}

// A pixel is coloured when its channels differ clearly (grey has equal channels).
bool isColourful(Color c) {
    return std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}) > 0.2f;
}

TEST_F(CanvasTest, EmojiDrawColourPixelsAndTintDarkensThem) {
    canvas->clear(Color::white());
    for (const char* emoji : {"🐂", "🤠", "🔑", "🚪", "🪣", "🧨", "❤️"}) {
        SCOPED_TRACE(emoji);
        canvas->clear(Color::white());
        canvas->drawEmoji(emoji, {100, 100}, 120, 0, Color::white(), false, false);
        int colourful = 0;
        // Takes 40 by 40 samples, of which more than 50 have to be coloured. On white, a glyph
        // that came out in black or grey would count none.
        for (int y = 40; y < 160; y += 3)
            for (int x = 40; x < 160; x += 3) colourful += isColourful(canvas->readPixel(x, y));
        EXPECT_GT(colourful, 50);
    }
    // The key again, plain and tinted half dark: every channel of a drawn pixel about halves.
    canvas->clear(Color::black());
    // The two keys stand exactly 100 pixels apart, so that x and x + 100 below are the same spot
    // of the picture. The black ground adds nothing to either sum.
    canvas->drawEmoji("🔑", {50, 100}, 90, 0, Color::white(), false, false);
    canvas->drawEmoji("🔑", {150, 100}, 90, 0, Color(0.5f, 0.5f, 0.5f), false, false);
    float plain = 0, tinted = 0;
    for (int y = 55; y < 145; ++y)
        for (int x = 5; x < 95; ++x) {
            const Color a = canvas->readPixel(x, y), b = canvas->readPixel(x + 100, y);
            plain += a.r + a.g + a.b;
            tinted += b.r + b.g + b.b;
        }
    // Makes sure there is a key at all; with a sum near zero the ratio below would mean nothing.
    EXPECT_GT(plain, 100.0f);
    EXPECT_NEAR(tinted / plain, 0.5f, 0.05f);
}

TEST_F(CanvasTest, EmojiFlipMirrorsAndSizeIsTheLargerSide) {
    // The ox faces left: its head (the coloured top-left horn area) moves right when flipped.
    auto drawnColumns = [&](bool flip) {
        canvas->clear(Color::white());
        canvas->drawEmoji("🐂", {100, 100}, 100, 0, Color::white(), flip, false);
        // Start values outside the canvas, so that the first drawn pixel replaces both. If nothing
        // is drawn they stay at 200 and -1, and the checks below fail.
        int minX = 200, maxX = -1;
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 200; ++x)
                if (!near(canvas->readPixel(x, y), Color::white(), 0.05f)) {
                    minX = std::min(minX, x);
                    maxX = std::max(maxX, x);
                }
        return std::pair{minX, maxX};
    };
    const auto [left, right] = drawnColumns(false);
    // A size of 100 around x 100 gives 50 to 150, with one pixel of slack on either side for soft
    // edges.
    EXPECT_GE(left, 49);
    EXPECT_LE(right, 151);
    EXPECT_GT(right - left, 60);
    const auto [flippedLeft, flippedRight] = drawnColumns(true);
    // The gap on one side has to turn up on the other. A picture spanning 55 to 148 would span 52
    // to 145 when flipped: the right gap of 2 becomes the left one, and the left gap of 5 the
    // right one.
    EXPECT_NEAR(flippedLeft - 50, 150 - right, 2);   // mirrored about the centre
    EXPECT_NEAR(150 - flippedRight, left - 50, 2);
}

TEST_F(CanvasTest, HasEmojiKnowsTheFont) {
    EXPECT_TRUE(canvas->hasEmoji("🐂"));
    EXPECT_TRUE(canvas->hasEmoji("❤️"));
    // A family is several code points held together by zero-width joiners and has to count as one
    // emoji.
    EXPECT_TRUE(canvas->hasEmoji("👨‍👩‍👧"));
    EXPECT_FALSE(canvas->hasEmoji("\xEE\x80\x80"));   // U+E000, private use
    EXPECT_FALSE(canvas->hasEmoji(""));
    EXPECT_FALSE(canvas->hasEmoji("\xF0\x9F"));       // cut-off UTF-8
    // A letter is text and not an emoji, so it is refused like a missing glyph.
    EXPECT_FALSE(canvas->hasEmoji("A"));
}

TEST_F(CanvasTest, MissingEmojiDrawsNothingAndLogsOnce) {
    // Lines from earlier tests would otherwise be counted below.
    gameLog().clearHistory();
    // Drawn three times, as a game would draw it frame after frame, but reported once so that the
    // log does not fill up.
    for (int i = 0; i < 3; ++i) canvas->drawEmoji("\xEE\x80\x80", {100, 100}, 80, 0, Color::white(), false, false);
    EXPECT_FALSE(anyDrawn(60, 60, 140, 140));
    int lines = 0;
    for (const std::string& line : gameLog().history()) lines += line.find("no emoji glyph") != std::string::npos;
    EXPECT_EQ(lines, 1);
}

TEST_F(CanvasTest, CyrillicTextRendersAndMeasuresGrowWithLength) {
    TextStyle style;
    style.sizePx = 24;
    style.color = Color::white();
    canvas->drawText("Дверь", {100, 100}, style);
    EXPECT_TRUE(anyDrawn(60, 85, 140, 115));
    const Vec2 short_ = canvas->measureText("Дверь", style);
    const Vec2 long_ = canvas->measureText("Дверь закрыта", style);
    EXPECT_GT(short_.x, 30);
    EXPECT_GT(long_.x, short_.x);
    // The height follows from the number of lines and the style, not from which letters occur, so
    // layouts do not jump when the words change.
    EXPECT_EQ(long_.y, short_.y);
    // Empty text takes no room at all, not even the height of a line.
    EXPECT_EQ(canvas->measureText("", style), Vec2(0, 0));
}

TEST_F(CanvasTest, WrappingAndNewlinesGiveMoreLines) {
    TextStyle style;
    style.sizePx = 20;
    const std::string text = "the key is under the old bucket near the well";
    const Vec2 oneLine = canvas->measureText(text, style);
    style.wrapWidthPx = 120;
    const Vec2 wrapped = canvas->measureText(text, style);
    EXPECT_LE(wrapped.x, 120);
    EXPECT_GE(wrapped.y, oneLine.y * 3);
    // Zero switches wrapping off, so in the next check the newline alone makes the second line. It
    // also lets the bold text stay on one line, to be compared with oneLine.
    style.wrapWidthPx = 0;
    EXPECT_NEAR(canvas->measureText("one\ntwo", style).y, 2 * canvas->measureText("one", style).y, 2);
    style.bold = true;
    EXPECT_GT(canvas->measureText(text, style).x, oneLine.x);
}

// textSize has to agree with measureText, which makes and caches the text block, but must leave
// the cache alone. The cases mix what can change a size: weight, outline, wrapping, newlines,
// alignment and blanks.
TEST_F(CanvasTest, TextSizeIsTheMeasuredSizeWithoutMakingTheBlock) {
    struct Case {
        const char* text;
        float sizePx, wrapWidthPx, outlineWidthPx;
        bool bold;
        HAlign align;
    };
    const Case cases[] = {
        {"KEYHOLE", 100, 0, 8, true, HAlign::Center},
        {"Дверь", 24, 0, 0, false, HAlign::Center},
        {"Level complete! 100 %", 41, 0, 3, true, HAlign::Left},
        {"g", 7, 0, 0, false, HAlign::Right},
        {"the key is under the old bucket near the well", 20, 120, 0, false, HAlign::Left},
        {"the key is under the old bucket near the well", 20, 120, 2, false, HAlign::Right},
        {"Дверь закрыта.\nНайди ключ!", 33, 0, 1, true, HAlign::Center},
        {"100 puertas. ¡Encuentra la salida!", 14, 200, 1, true, HAlign::Center},
        {"   ", 20, 0, 0, false, HAlign::Center},
    };
    for (const Case& c : cases) {
        TextStyle style;
        style.sizePx = c.sizePx;
        style.wrapWidthPx = c.wrapWidthPx;
        style.bold = c.bold;
        style.hAlign = c.align;
        style.outline = Color(0, 0, 0);
        style.outlineWidthPx = c.outlineWidthPx;
        const size_t blocks = canvas->cachedTextCount();
        // Has to come before measureText, which would put the block into the cache and make the
        // count prove nothing.
        const Vec2 size = canvas->textSize(c.text, style);
        EXPECT_EQ(canvas->cachedTextCount(), blocks) << c.text << ": no block is made to measure it";
        EXPECT_EQ(size, canvas->measureText(c.text, style)) << c.text;
        // By now the block exists, so this asks whether the answer stays the same once there is
        // one.
        EXPECT_EQ(canvas->textSize(c.text, style), size) << c.text << ", asked again";
    }
    // Emoji alike: a wide flag, a joined family, a keycap, a plain one; text the font lacks.
    for (const char* e : {"🇺🇦", "👨‍👩‍👧", "7️⃣", "🔑", "A"}) {
        const size_t glyphs = canvas->cachedEmojiCount();
        // Asked before emojiBitmapSize for the same reason as with texts. The optionals are
        // compared whole, so where one has no size the other must have none either.
        const std::optional<Vec2> size = canvas->emojiSize(e);
        EXPECT_EQ(canvas->cachedEmojiCount(), glyphs) << e << ": no emoji is made to measure it";
        EXPECT_EQ(size, canvas->emojiBitmapSize(e)) << e;
    }
}

TEST_F(CanvasTest, TextAlignmentPlacesTheBlockOnTheAnchor) {
    TextStyle style;
    style.sizePx = 20;
    style.color = Color::white();
    // Left and Top put the anchor at the block's upper left corner, so the text runs right and
    // down from (100, 100). Right and Bottom, further down, turn that round. The strips that must
    // stay empty keep 2 pixels of distance for soft edges.
    style.hAlign = HAlign::Left;
    style.vAlign = VAlign::Top;
    canvas->drawText("HHHH", {100, 100}, style);
    EXPECT_TRUE(anyDrawn(100, 100, 130, 120));
    EXPECT_FALSE(anyDrawn(0, 0, 98, 200));
    EXPECT_FALSE(anyDrawn(0, 0, 200, 98));
    canvas->clear(kBackground);
    style.hAlign = HAlign::Right;
    style.vAlign = VAlign::Bottom;
    canvas->drawText("HHHH", {100, 100}, style);
    EXPECT_TRUE(anyDrawn(70, 80, 100, 100));
    EXPECT_FALSE(anyDrawn(102, 0, 200, 200));
    EXPECT_FALSE(anyDrawn(0, 102, 200, 200));
}

TEST_F(CanvasTest, TextOutlineDrawsAroundTheGlyphs) {
    TextStyle style;
    style.sizePx = 40;
    style.color = Color::white();
    style.outline = Color(1, 0, 0);
    style.outlineWidthPx = 3;
    canvas->drawText("I", {100, 100}, style);
    int red = 0, white = 0;
    for (int y = 70; y < 130; ++y)
        for (int x = 80; x < 120; ++x) {
            const Color c = canvas->readPixel(x, y);
            // Counts pixels close to pure red or pure white; blends where the outline meets the
            // letter or the background mostly fall into neither.
            red += near(c, Color(1, 0, 0), 0.1f);
            white += near(c, Color::white(), 0.1f);
        }
    EXPECT_GT(red, 40);
    EXPECT_GT(white, 40);
    TextStyle plain = style;
    plain.outlineWidthPx = 0;
    // An outline of 3 pixels widens the block on both sides, hence 6.
    EXPECT_NEAR(canvas->measureText("I", style).x, canvas->measureText("I", plain).x + 6, 0.5f);
}

TEST_F(CanvasTest, TextCacheStaysBounded) {
    TextStyle style;
    style.sizePx = 10;
    // Makes 600 different texts, more than the 512 the cache may hold, so older ones have to give
    // way.
    for (int i = 0; i < 600; ++i) canvas->measureText("n" + std::to_string(i), style);
    EXPECT_LE(canvas->cachedTextCount(), 512u);
    // The latest text must still measure properly after the cache has had to make room.
    EXPECT_GT(canvas->measureText("n599", style).x, 0);
}

TEST_F(CanvasTest, ClipKeepsDrawingInsideTheRectangle) {
    ShapeStyle style;
    style.fill = Color(1, 0, 0);
    // The clip lets through x and y from 50 to 100. The shape spans 10 to 190, so both points
    // outside the clip would be red without it.
    canvas->setClip(Rect{50, 50, 50, 50});
    canvas->drawShape(style, {100, 100}, {180, 180}, 0);
    EXPECT_TRUE(near(canvas->readPixel(75, 75), style.fill));
    EXPECT_TRUE(near(canvas->readPixel(120, 120), kBackground));
    EXPECT_TRUE(near(canvas->readPixel(40, 75), kBackground));
    // An empty optional lifts the clip; the same shape then reaches (120, 120).
    canvas->setClip(std::nullopt);
    canvas->drawShape(style, {100, 100}, {180, 180}, 0);
    EXPECT_TRUE(near(canvas->readPixel(120, 120), style.fill));
}

TEST_F(CanvasTest, SavePngWritesAReadablePictureAndImagesDrawBack) {
    canvas->clear(Color(0, 0, 1));
    ShapeStyle style;
    style.fill = Color(1, 0, 0);
    canvas->drawShape(style, {50, 100}, {100, 200}, 0);   // left half red
    const std::string path = ::testing::TempDir() + "kh_canvas_save.png";
    ASSERT_TRUE(canvas->savePng(path));
    // Loaded with SDL_image itself and not through a canvas, so a mistake shared by saving and
    // drawing could not hide. The caller owns the surface and has to free it.
    SDL_Surface* loaded = IMG_Load(path.c_str());
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->w, 200);
    EXPECT_EQ(loaded->h, 200);
    SDL_FreeSurface(loaded);

    // Drawn back as a picture, half size: red on the left, blue on the right.
    auto other = Canvas::createOffscreen(100, 100);
    other->clear(Color::black());
    other->drawImage(path, {50, 50}, {100, 100}, 0, Color::white(), false, false);
    EXPECT_TRUE(near(other->readPixel(20, 50), Color(1, 0, 0), 0.05f));
    EXPECT_TRUE(near(other->readPixel(80, 50), Color(0, 0, 1), 0.05f));
    // Flipped left to right and drawn over the first picture without clearing; being opaque, it
    // covers the old colours and the halves change places.
    other->drawImage(path, {50, 50}, {100, 100}, 0, Color::white(), true, false);
    EXPECT_TRUE(near(other->readPixel(20, 50), Color(0, 0, 1), 0.05f));
    // Gives the size of the file's picture, not the 100 by 100 it was drawn at.
    EXPECT_EQ(other->imagePixelSize(path), Vec2(200, 200));
    std::filesystem::remove(path);
    // A path that cannot be written is reported by the return value.
    EXPECT_FALSE(canvas->savePng("/nonexistent-folder/x.png"));
}

TEST_F(CanvasTest, MissingImageDrawsNothingAndLogsOnce) {
    gameLog().clearHistory();
    // The same rule as for a missing emoji: the first failure is logged, repeats are silent.
    for (int i = 0; i < 3; ++i) {
        canvas->drawImage("/nonexistent/door.png", {100, 100}, {80, 80}, 0, Color::white(), false, false);
    }
    EXPECT_FALSE(anyDrawn(60, 60, 140, 140));
    int lines = 0;
    for (const std::string& line : gameLog().history()) lines += line.find("/nonexistent/door.png") != std::string::npos;
    EXPECT_EQ(lines, 1);
    // A missing file gives no size at all, so callers can tell it from a picture of size zero.
    EXPECT_FALSE(canvas->imagePixelSize("/nonexistent/door.png").has_value());
}

// The bad calls share one canvas, which is checked once after the last of them, so a failure there
// does not tell which call drew something.
TEST_F(CanvasTest, NonsenseNumbersDrawNothingAndDoNotCrash) {
    const float nan = std::nanf("");
    const float huge = 1e30f;
    ShapeStyle style;
    style.fill = Color(1, 0, 0);
    style.kind = ShapeKind::RoundBox;
    style.cornerRadius = nan;
    canvas->drawShape(style, {100, 100}, {nan, 50}, 0);
    canvas->drawShape(style, {huge, 100}, {50, 50}, 0);
    canvas->drawShape(style, {100, 100}, {50, 50}, nan);
    style.kind = ShapeKind::Polygon;
    style.points = {{0, 0}, {nan, 0.5f}, {0.5f, 0.5f}};
    canvas->drawShape(style, {100, 100}, {50, 50}, 0);
    canvas->drawLine({0, 0}, {nan, 10}, 4, Color::white());
    canvas->drawLine({0, 0}, {10, 10}, huge, Color::white());
    canvas->drawEmoji("🔑", {nan, 10}, 40, 0, Color::white(), false, false);
    canvas->drawEmoji("🔑", {100, 100}, huge, 0, Color::white(), false, false);
    TextStyle text;
    text.sizePx = nan;
    text.wrapWidthPx = huge;
    text.outlineWidthPx = nan;
    text.outline = Color::white();
    // Measuring leaves the surface alone, so it can stand among the calls that must draw nothing.
    EXPECT_GT(canvas->measureText("ok", text).x, 0);   // falls back to the smallest size
    text.sizePx = 20;
    canvas->drawText("ok", {nan, 100}, text);
    canvas->drawImage("/nonexistent.png", {100, 100}, {huge, nan}, 0, Color::white(), false, false);
    EXPECT_FALSE(anyDrawn(0, 0, 200, 200));
    // The roundbox with a NaN radius still draws as a plain box once its size is sane.
    style.kind = ShapeKind::RoundBox;
    // cornerRadius is still NaN from above. The box spans 75 to 125, and (77, 77) sits so close to
    // its corner that a large radius would leave it empty.
    canvas->drawShape(style, {100, 100}, {50, 50}, 0);
    EXPECT_TRUE(near(canvas->readPixel(77, 77), style.fill));
}

// Drawing as a window does (one geometry call per run of one texture, small shapes from stamps)
// must give the picture the same calls give one by one: the same things on top, in the order
// asked for, across runs of plain geometry, stamps, emoji and text.
TEST(CanvasWindowDrawing, BatchedDrawsCoverInTheOrderTheyWereAsked) {
    const Color red(1, 0, 0), green(0, 1, 0), yellow(1, 1, 0), halfBlue(0, 0, 1, 0.5f);
    // Both canvases get these calls. Rectangle, ellipse, emoji and outlined box all cover (100,
    // 100), so a batch that sorted its draws by kind would show the wrong one on top.
    auto drawAll = [&](Canvas& c) {
        // The backdrop covers the whole canvas, so the black beneath must not show; the sample at
        // (10, 10) checks that.
        c.clearWithBackdrop(Color::black(), Rect{0, 0, 200, 200}, kBackground);
        ShapeStyle rect;
        rect.fill = red;
        c.drawShape(rect, {100, 100}, {120, 120}, 0);   // under everything
        ShapeStyle ellipse;
        ellipse.kind = ShapeKind::Ellipse;
        ellipse.fill = green;
        c.drawShape(ellipse, {100, 100}, {90, 90}, 0);   // a stamp on whole pixels
        ShapeStyle turned;
        turned.kind = ShapeKind::RoundBox;
        turned.fill = halfBlue;
        c.drawShape(turned, {60, 140}, {40, 40}, 30);    // a filtered stamp, translucent
        c.drawEmoji("🔑", {100, 100}, 40, 0, Color::white(), false, false);
        ShapeStyle outlined;
        outlined.kind = ShapeKind::RoundBox;
        outlined.fill = yellow;
        outlined.outline = Color::black();
        outlined.outlineWidthPx = 3;
        c.drawShape(outlined, {100, 100}, {20, 20}, 0);  // geometry again, over the emoji
        TextStyle text;
        text.sizePx = 20;
        text.color = Color::white();
        c.drawText("Ab", {170, 30}, text);
    };
    auto single = Canvas::createOffscreen(200, 200);
    auto batched = Canvas::createOffscreen(200, 200);
    ASSERT_TRUE(single && batched);
    // Puts an offscreen canvas on the drawing path of a window, whose result can then still be
    // read back.
    batched->setWindowDrawing(true);
    drawAll(*single);
    batched->beginBatch();
    drawAll(*batched);
    // Asked while the batch is still open. If reading did not flush first, it would return a pixel
    // from before the last draws.
    EXPECT_EQ(batched->readPixel(100, 100), single->readPixel(100, 100)) << "reading draws what is pending first";
    batched->endBatch();

    // This test stands outside the fixture and so has its own comparison, which leaves alpha out.
    auto near = [](Color a, Color b, float tolerance) {
        return std::fabs(a.r - b.r) <= tolerance && std::fabs(a.g - b.g) <= tolerance &&
               std::fabs(a.b - b.b) <= tolerance;
    };
    // The points follow from the sizes: the rectangle reaches up to y 40, the ellipse to 55 and
    // the emoji to 80, so y 45 is red and y 62 green. The turned box at (60, 140) is about 57 from
    // the ellipse's centre, beyond its radius of 45, so it lies on red and mixes to half red, half
    // blue.
    const struct {
        int x, y;
        Color expected;
        const char* what;
    } points[] = {{100, 100, yellow, "the last shape is on top"},
                  {100, 45, red, "the rectangle beyond the ellipse"},
                  {100, 62, green, "the ellipse beyond the emoji"},
                  {60, 140, Color(0.5f, 0, 0.5f), "the translucent turned box over the rectangle"},
                  {10, 10, kBackground, "the background"}};
    for (const auto& p : points) {
        EXPECT_TRUE(near(single->readPixel(p.x, p.y), p.expected, 0.03f)) << p.what << " (one by one)";
        EXPECT_TRUE(near(batched->readPixel(p.x, p.y), p.expected, 0.03f)) << p.what << " (batched)";
    }
    // The emoji and the text come out alike (sampled a little differently).
    int alike = 0, sampled = 0;
    // The sample counter is raised in the step of the inner loop. The emoji gives 196 samples and
    // the text below 200.
    for (int y = 80; y < 120; y += 3)
        for (int x = 80; x < 120; x += 3, ++sampled) alike += near(single->readPixel(x, y), batched->readPixel(x, y), 0.2f);
    for (int y = 20; y < 40; y += 2)
        for (int x = 150; x < 190; x += 2, ++sampled) alike += near(single->readPixel(x, y), batched->readPixel(x, y), 0.2f);
    // Of 396 samples at least 356 have to match, so up to 40 may differ along edges.
    EXPECT_GE(alike, sampled * 9 / 10);
}

// Made side by side on worker threads, texts and emoji must be the very pixels made one by one:
// sizes and faces change between jobs, and each worker renders with fonts of its own.
TEST(CanvasGlyphPrefetch, GivesThePixelsMadeOneByOne) {
    struct Item {
        const char* text;
        float sizePx;
        bool bold;
        float outlinePx;
        float wrapPx;
    };
    const Item texts[] = {{"CONTINUE", 36, true, 3, 0}, {"LEVELS", 36, true, 3, 0}, {"001", 38, false, 3, 0},
                          {"002", 38, false, 3, 0},     {"ДВЕРЬ 08", 24, false, 0, 0}, {"QUIT", 28, true, 0, 0},
                          {"Keyhole keeps nothing but your progress", 14, false, 2, 90},
                          {"1 / 5", 44, false, 4, 0},   {"BACK", 30, true, 3, 0}, {"OK", 55, false, 0, 0}};
    const char* emoji[] = {"🌵", "⭐", "🤠", "🔑"};
    // Noting, measuring and drawing all take their style from here. A style that differed in one
    // place would ask for another text than the one prepared.
    auto styleOf = [](const Item& item) {
        TextStyle style;
        style.sizePx = item.sizePx;
        style.bold = item.bold;
        style.wrapWidthPx = item.wrapPx;
        style.color = Color::white();
        style.outline = Color::black();
        style.outlineWidthPx = item.outlinePx;
        return style;
    };
    // Ten texts take rows from y 20 to 344 and the emoji a row at 380, which is why these canvases
    // are 400 high.
    auto drawAll = [&](Canvas& c) {
        c.clear(kBackground);
        float y = 20;
        for (const Item& item : texts) {
            c.drawText(item.text, {100, y}, styleOf(item));
            y += 36;
        }
        float x = 20;
        for (const char* e : emoji) {
            c.drawEmoji(e, {x, 380}, 40, 0, Color::white(), false, false);
            x += 50;
        }
    };
    auto oneByOne = Canvas::createOffscreen(200, 400);
    auto prefetched = Canvas::createOffscreen(200, 400);
    ASSERT_TRUE(oneByOne && prefetched);
    drawAll(*oneByOne);

    prefetched->beginGlyphPrefetch();
    // While a prefetch is open, measuring just notes the request and answers with zero, and an
    // emoji gives no size. Such answers must not be used for a layout.
    for (const Item& item : texts) EXPECT_EQ(prefetched->measureText(item.text, styleOf(item)), Vec2(0, 0));
    for (const char* e : emoji) EXPECT_FALSE(prefetched->emojiBitmapSize(e));
    EXPECT_EQ(prefetched->cachedTextCount(), 0u) << "noted, not made yet";
    // Here the noted texts and emoji are made, and from here on the canvas gives real sizes again.
    prefetched->endGlyphPrefetch();
    EXPECT_EQ(prefetched->cachedTextCount(), std::size(texts));
    EXPECT_EQ(prefetched->cachedEmojiCount(), std::size(emoji));
    for (const Item& item : texts)
        EXPECT_EQ(prefetched->measureText(item.text, styleOf(item)), oneByOne->measureText(item.text, styleOf(item)))
            << item.text;
    drawAll(*prefetched);
    // Compares with oneByOne exactly and without tolerance, so that canvas must not be drawn on
    // again after its first pass.
    auto differing = [&](Canvas& c) {
        int count = 0;
        for (int y = 0; y < 400; ++y)
            for (int x = 0; x < 200; ++x) count += c.readPixel(x, y) != oneByOne->readPixel(x, y);
        return count;
    };
    EXPECT_EQ(differing(*prefetched), 0);
    EXPECT_EQ(prefetched->cachedTextCount(), std::size(texts)) << "drawing found every text made";

    // Rasterised ahead, by a stand-in canvas (a window not yet open), for the next one to take.
    auto standIn = Canvas::createOffscreen(8, 8);
    auto later = Canvas::createOffscreen(200, 400);
    ASSERT_TRUE(standIn && later);
    // Notes the same texts and emoji as drawAll without drawing; it needs an open prefetch, or the
    // measuring would make them at once.
    auto noteAll = [&](Canvas& c) {
        for (const Item& item : texts) c.measureText(item.text, styleOf(item));
        for (const char* e : emoji) c.emojiBitmapSize(e);
    };
    standIn->beginGlyphPrefetch();
    noteAll(*standIn);
    // Prepares the pixels but ends no prefetch on this canvas; the result outlives it for another
    // canvas to pick up.
    standIn->rasteriseGlyphsAhead();
    standIn.reset();   // the rasters do not depend on it
    later->beginGlyphPrefetch();   // asked in another order
    for (const char* e : emoji) later->emojiBitmapSize(e);
    // Counts down with an unsigned index: the test looks at i before the decrement, so the body
    // sees the last index down to 0 and the loop ends without wrapping into it.
    for (size_t i = std::size(texts); i-- > 0;) later->measureText(texts[i].text, styleOf(texts[i]));
    later->endGlyphPrefetch();
    EXPECT_EQ(later->cachedTextCount(), std::size(texts));
    drawAll(*later);
    EXPECT_EQ(differing(*later), 0);

    // Rasterised beside the game and kept: drawing makes only the textures, from those pixels.
    auto kept = Canvas::createOffscreen(200, 400);
    ASSERT_TRUE(kept);
    kept->beginGlyphPrefetch();
    noteAll(*kept);
    // Starts the work and returns while a worker goes on; the result becomes usable with
    // keepGlyphsAhead below.
    kept->rasteriseGlyphsBesideTheGame();
    kept->keepGlyphsAhead();   // waits for the worker
    // Ten texts and four emoji, so 14 are kept, while the next check shows that no text block
    // exists yet.
    EXPECT_EQ(kept->keptGlyphCount(), std::size(texts) + std::size(emoji));
    EXPECT_EQ(kept->cachedTextCount(), 0u);
    drawAll(*kept);
    // Taking a kept glyph removes it, so a count of zero after drawing shows that none was made a
    // second time under another key.
    EXPECT_EQ(kept->keptGlyphCount(), 0u) << "every text and emoji was taken from what was kept";
    EXPECT_EQ(differing(*kept), 0);

    kept->beginGlyphPrefetch();
    kept->measureText("dropped", styleOf(texts[0]));
    kept->rasteriseGlyphsBesideTheGame();
    kept->dropGlyphsAhead();   // the scene went away: its worker stops, nothing waits for it
    // Called after the drop to show that nothing of the dropped work turns up late.
    kept->keepGlyphsAhead();
    EXPECT_EQ(kept->keptGlyphCount(), 0u);
}

TEST(CanvasOffscreen, RefusesABadSizeAndManyCanvasesLiveTogether) {
    // A width of zero gives a null pointer, so callers have to check before they draw.
    EXPECT_EQ(Canvas::createOffscreen(0, 10), nullptr);
    auto a = Canvas::createOffscreen(10, 10);
    auto b = Canvas::createOffscreen(20, 30);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(b->width(), 20);
    EXPECT_EQ(b->height(), 30);
    a.reset();   // the fonts stay usable for the other canvas
    b->clear(Color::white());
    b->drawEmoji("🔑", {10, 15}, 18, 0, Color::white(), false, false);
    EXPECT_TRUE(b->hasEmoji("🔑"));
}

}  // namespace
}  // namespace kh
