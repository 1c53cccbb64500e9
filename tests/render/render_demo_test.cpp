// Draws one scene with every kind of picture and keeps it as a PNG to look at
// ($KH_RENDER_DEMO, else the test temp folder).
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/render/canvas.h"
#include "engine/render/picture.h"

namespace kh {
namespace {

// What is checked is that the canvas exists and the PNG is saved; the look is left to the eye.
// Later calls paint over earlier ones, so the ground comes before the well and the wall before the
// door.
TEST(RenderDemo, SceneWithEveryKindOfPicture) {
    auto canvas = Canvas::createOffscreen(720, 1200);
    ASSERT_TRUE(canvas);
    canvas->clear(Color::hex(0x9fd3f0));
    ShapeStyle ground;
    ground.fill = Color::hex(0x7cb342);
    ground.outline = ground.fill.darker();
    ground.outlineWidthPx = 4;
    // The ground spans x -20 to 740 and y 790 to 1210, so its side and bottom outlines fall off
    // the 720 by 1200 canvas and just the top edge shows.
    canvas->drawShape(ground, {360, 1000}, {760, 420}, 0);

    ShapeStyle wall;
    wall.kind = ShapeKind::RoundBox;
    wall.fill = Color::hex(0xd7ccc8);
    wall.outline = wall.fill.darker();
    wall.outlineWidthPx = 6;
    wall.cornerRadius = 0.08f;
    canvas->drawShape(wall, {360, 420}, {420, 560}, 0);

    ShapeStyle well;
    well.kind = ShapeKind::Ellipse;
    well.fill = Color::hex(0x5d4037);
    well.outline = well.fill.darker();
    well.outlineWidthPx = 5;
    canvas->drawShape(well, {140, 880}, {200, 80}, 0);

    ShapeStyle star;
    star.kind = ShapeKind::Polygon;
    star.fill = Color::hex(0xffca28);
    star.outline = star.fill.darker();
    star.outlineWidthPx = 4;
    for (int i = 0; i < 10; ++i) {
        // Ten points 36 degrees apart, starting at -90, which is straight up because y runs down.
        // Even points sit at radius 0.5 and odd ones at 0.2, giving five tips; i = 0 gives (0,
        // -0.5).
        const float a = degToRad(-90 + 36.0f * static_cast<float>(i));
        const float r = i % 2 ? 0.2f : 0.5f;
        star.points.push_back({r * std::cos(a), r * std::sin(a)});
    }
    canvas->drawShape(star, {600, 120}, {150, 150}, 15);

    // Copying the wall carries its corner radius along too; the kind, fill, outline and outline
    // width are then replaced.
    ShapeStyle board = wall;
    board.kind = ShapeKind::Rect;
    board.fill = Color::hex(0xa1887f);
    board.outline = board.fill.darker();
    board.outlineWidthPx = 3;
    canvas->drawShape(board, {560, 860}, {220, 40}, -20);

    // The rope ends at y 840, the top of the well's ellipse (880 minus half of 80).
    canvas->drawLine({140, 640}, {140, 840}, 6, Color::hex(0x6d4c41));
    canvas->drawLine({400, 700}, {680, 760}, 2, Color::hex(0x000000));

    const char* emoji[] = {"🐂", "🤠", "🔑", "🚪", "🪣", "🧨", "❤️"};
    // Seven centres run from 70 to 646 in steps of 96, leaving 16 pixels between emoji 80 wide.
    float x = 70;
    for (const char* e : emoji) {
        canvas->drawEmoji(e, {x, 1120}, 80, 0, Color::white(), false, false);
        x += 96;
    }
    canvas->drawEmoji("🚪", {360, 430}, 300, 0, Color::white(), false, false);
    canvas->drawEmoji("🐂", {520, 930}, 180, 0, Color::white(), true, false);
    canvas->drawEmoji("🤠", {300, 880}, 200, 10, Color::white(), false, false);
    // Drawn after the rope so that it covers the rope's upper end; the tint dims red and green and
    // leaves blue.
    canvas->drawEmoji("🔑", {140, 640}, 48, 30, Color(0.6f, 0.6f, 1.0f), false, false);
    canvas->drawEmoji("🐂", {660, 640}, 24, 0, Color::white(), false, false);
    canvas->drawEmoji("🐂", {620, 640}, 40, 0, Color(1, 1, 1, 0.5f), false, false);

    TextStyle title;
    title.sizePx = 48;
    title.bold = true;
    title.color = Color::white();
    title.outline = Color::hex(0x263238);
    title.outlineWidthPx = 4;
    canvas->drawText("DOOR 07", {360, 60}, title);
    TextStyle russian;
    russian.sizePx = 30;
    russian.color = Color::hex(0x263238);
    russian.wrapWidthPx = 380;
    canvas->drawText("Найди ключ и открой дверь. Ведро стоит у колодца.", {360, 190}, russian);
    TextStyle clue;
    clue.sizePx = 26;
    clue.hAlign = HAlign::Left;
    clue.vAlign = VAlign::Top;
    // With left and top alignment the given position is the block's corner, not its centre.
    clue.rotationDeg = 8;
    clue.color = Color::hex(0x3e2723);
    canvas->drawText("Code: 4 7 1\nunder the bucket", {30, 300}, clue);

    const char* env = std::getenv("KH_RENDER_DEMO");
    // getenv gives null for an unset variable, so the pointer is tested before its first
    // character; an empty value also falls back to the temp folder.
    const std::string path = env && *env ? env : ::testing::TempDir() + "render_demo.png";
    EXPECT_TRUE(canvas->savePng(path));
}

}  // namespace
}  // namespace kh
