/*
 * Checks picture specs as text and then as pixels. The parse tests run tables of specs through
 * Picture::parse, comparing the picture it builds or the reason it writes into the error string.
 * The draw tests hand parsed pictures to drawPicture on a small offscreen canvas and read single
 * pixels back, so colours and positions are judged by what landed there. The last test asks a
 * picture for its aspect, which for an emoji is measured with the help of a canvas.
 */
#include "engine/render/picture.h"

#include <gtest/gtest.h>

#include "engine/render/canvas.h"

namespace kh {
namespace {

TEST(PictureParse, GoodSpecsReadAndWriteBack) {
    struct Case {
        const char* text;
        PictureKind kind;
        const char* emoji;
        const char* path;
        // The normal form of the spec: a bare "🐂" gains the "emoji:" prefix, and an empty spec is
        // written as "none".
        const char* written;
    };
    const Case cases[] = {
        {"emoji:🔑", PictureKind::Emoji, "🔑", "", "emoji:🔑"},
        {"🐂", PictureKind::Emoji, "🐂", "", "emoji:🐂"},
        {"  emoji: ❤️ ", PictureKind::Emoji, "❤️", "", "emoji:❤️"},
        {"👨‍👩‍👧", PictureKind::Emoji, "👨‍👩‍👧", "", "emoji:👨‍👩‍👧"},
        {"rect", PictureKind::Rect, "", "", "rect"},
        {"roundbox", PictureKind::RoundBox, "", "", "roundbox"},
        {"ellipse", PictureKind::Ellipse, "", "", "ellipse"},
        {"polygon", PictureKind::Polygon, "", "", "polygon"},
        {"image:pictures/door.png", PictureKind::Image, "", "pictures/door.png", "image:pictures/door.png"},
        {"image:door.PNG", PictureKind::Image, "", "door.PNG", "image:door.PNG"},
        {"", PictureKind::None, "", "", "none"},
        {"none", PictureKind::None, "", "", "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string error;
        const auto picture = Picture::parse(c.text, &error);
        ASSERT_TRUE(picture) << error;
        EXPECT_EQ(picture->kind, c.kind);
        EXPECT_EQ(picture->emoji, c.emoji);
        EXPECT_EQ(picture->imagePath, c.path);
        EXPECT_EQ(picture->toString(), c.written);
        // Writing and reading must settle after one pass: "🐂" is written as "emoji:🐂", and reading
        // that gives an equal picture.
        EXPECT_EQ(Picture::parse(picture->toString(), nullptr), picture);
    }
}

TEST(PictureParse, BadSpecsAreRefusedWithAReason) {
    struct Case {
        // A fragment of the message is enough, so the wording around it can change without
        // breaking the case.
        const char* text;
        const char* reasonContains;
    };
    const Case cases[] = {
        {"image:../x.png", "leave the data folder"},
        {"image:pictures/../../x.png", "leave the data folder"},
        {"image:/etc/x.png", "relative"},
        {"image:/etc/x", "relative"},
        {"image:C:/x.png", "relative"},
        {"image:pictures\\door.png", "'/'"},
        {"image:pictures//door.png", "empty"},
        {"image:pictures/door.jpg", ".png"},
        {"image:", "no path"},
        {"emoji:", "no emoji"},
        {"emoji:key", "not an emoji"},
        {"emoji:🔑 🚪", "space"},
        {"emoji:\xF0\x9F", "UTF-8"},
        {"Rect", "unknown picture"},
        {"sprite.png", "unknown picture"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string error;
        EXPECT_FALSE(Picture::parse(c.text, &error));
        EXPECT_NE(error.find(c.reasonContains), std::string::npos) << error;
    }
    EXPECT_FALSE(Picture::parse("image:../x.png", nullptr));   // no error text wanted: still refused
}

TEST(PictureDraw, EachKindDrawsWhereItShould) {
    auto canvas = Canvas::createOffscreen(120, 120);
    ASSERT_TRUE(canvas);
    ShapeStyle style;
    style.fill = Color(0, 1, 0);
    // Points are fractions of the drawn size with y running down: at centre 60 and size 80, (-0.5,
    // 0.5) lands on (20, 100) and the tip (0, -0.5) on (60, 20).
    style.points = {{-0.5f, 0.5f}, {0.5f, 0.5f}, {0, -0.5f}};
    for (const char* desc : {"rect", "roundbox", "ellipse", "polygon", "emoji:🔑"}) {
        SCOPED_TRACE(desc);
        canvas->clear(Color::black());
        drawPicture(*canvas, *Picture::parse(desc, nullptr), style, {60, 60}, {80, 80}, 0, Color::white(), false,
                    false);
        // The picture's box spans 20 to 100 on both axes, so (60, 60) is inside it and (5, 5) well
        // outside.
        EXPECT_NE(canvas->readPixel(60, 60), Color::black());
        EXPECT_EQ(canvas->readPixel(5, 5), Color::black());
    }
    canvas->clear(Color::black());
    drawPicture(*canvas, Picture{}, style, {60, 60}, {80, 80}, 0, Color::white(), false, false);
    // A default picture has no kind and leaves the canvas black, which also gives the tint check
    // below a clean start.
    EXPECT_EQ(canvas->readPixel(60, 60), Color::black());

    // A tint halves a shape's fill like it halves an emoji.
    drawPicture(*canvas, *Picture::parse("rect", nullptr), style, {60, 60}, {80, 80}, 0, Color(0.5f, 0.5f, 0.5f),
                false, false);
    EXPECT_NEAR(canvas->readPixel(60, 60).g, 0.5f, 0.02f);

    // Flipping a triangle that points up makes it point down.
    canvas->clear(Color::black());
    drawPicture(*canvas, *Picture::parse("polygon", nullptr), style, {60, 60}, {80, 80}, 0, Color::white(), false,
                true);
    // Flipped, the triangle at y 25 spans x 22.5 to 97.5 and holds x 30; unflipped it would span
    // just 57.5 to 62.5 there. At y 95 the two cases swap.
    EXPECT_NE(canvas->readPixel(30, 25), Color::black());   // the wide side is now at the top
    EXPECT_EQ(canvas->readPixel(30, 95), Color::black());
}

TEST(PictureDraw, NaturalAspectComesFromTheBitmap) {
    auto canvas = Canvas::createOffscreen(16, 16);
    ASSERT_TRUE(canvas);
    const Vec2 ox = Picture::parse("🐂", nullptr)->naturalAspect(*canvas);
    // The aspect is scaled so that the larger side is 1, whichever side that is.
    EXPECT_FLOAT_EQ(std::max(ox.x, ox.y), 1.0f);
    EXPECT_GT(std::min(ox.x, ox.y), 0.85f);   // emoji are about square
    EXPECT_EQ(Picture::parse("rect", nullptr)->naturalAspect(*canvas), Vec2(1, 1));
    // An image that cannot be found reports a square instead of failing, so layout still has a
    // usable size.
    EXPECT_EQ(Picture::parse("image:missing/none.png", nullptr)->naturalAspect(*canvas), Vec2(1, 1));
}

}  // namespace
}  // namespace kh
