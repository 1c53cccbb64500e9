// Where the game screen sits in windows of every shape, and how window pixels map onto it.
#include <gtest/gtest.h>

#include "engine/backend/sdl/letterbox.h"

namespace kh {
namespace {

constexpr Vec2 kScreen{720, 1200};

// x and y place the screen's top left corner in the window, and width and height are its size
// there, all in window pixels.
struct FitCase {
    const char* name;
    Vec2 window;
    float x, y, width, height;
};

TEST(Letterbox, FitsTheScreenCentredInWideTallAndExactWindows) {
    const FitCase cases[] = {
        {"exact", {450, 750}, 0, 0, 450, 750},
        {"reference size", {720, 1200}, 0, 0, 720, 1200},
        {"wide: bars left and right", {1000, 750}, 275, 0, 450, 750},
        {"tall: bars above and below", {450, 1000}, 0, 125, 450, 750},
        {"landscape full screen", {1920, 1080}, 636, 0, 648, 1080},
    };
    for (const FitCase& c : cases) {
        // The smaller of the two ratios sets the scale, and the space left over is split evenly.
        // For 1920 x 1080 that is 1080 / 1200 = 0.9, so 648 x 1080 with (1920 - 648) / 2 = 636 on
        // each side.
        const Letterbox box = Letterbox::fit(c.window, kScreen);
        EXPECT_FLOAT_EQ(box.x, c.x) << c.name;
        EXPECT_FLOAT_EQ(box.y, c.y) << c.name;
        EXPECT_FLOAT_EQ(box.width, c.width) << c.name;
        EXPECT_FLOAT_EQ(box.height, c.height) << c.name;
    }
}

// windowPx counts y down from the top, screenPx counts it up from the bottom.
struct MapCase {
    const char* name;
    Vec2 window;
    Vec2 windowPx;
    Vec2 screenPx;
};

TEST(Letterbox, MapsWindowPixelsToScreenPixelsWithYUpAndClampsOnTheBars) {
    const MapCase cases[] = {
        {"exact: top-left corner is the screen's top", {450, 750}, {0, 0}, {0, 1200}},
        {"exact: bottom-right corner", {450, 750}, {450, 750}, {720, 0}},
        {"exact: centre", {450, 750}, {225, 375}, {360, 600}},
        {"exact: a quarter in from the top-left", {450, 750}, {112.5f, 187.5f}, {180, 900}},
        {"wide: left edge of the screen", {1000, 750}, {275, 750}, {0, 0}},
        {"wide: on the left bar clamps to the edge", {1000, 750}, {100, 375}, {0, 600}},
        {"wide: on the right bar clamps to the edge", {1000, 750}, {990, 0}, {720, 1200}},
        {"tall: centre", {450, 1000}, {225, 500}, {360, 600}},
        {"tall: on the top bar clamps to the top", {450, 1000}, {225, 10}, {360, 1200}},
        {"tall: on the bottom bar clamps to the bottom", {450, 1000}, {45, 999}, {72, 0}},
        {"outside the window altogether", {450, 750}, {-50, 900}, {0, 0}},
    };
    for (const MapCase& c : cases) {
        // For the quarter point, 112.5 / 0.625 = 180, and 187.5 / 0.625 = 300 from the top is y
        // 1200 - 300 = 900. Clamping works per axis, so a point on a side bar keeps its height.
        const Vec2 got = Letterbox::fit(c.window, kScreen).windowToScreen(c.windowPx);
        EXPECT_NEAR(got.x, c.screenPx.x, 1e-3f) << c.name;
        EXPECT_NEAR(got.y, c.screenPx.y, 1e-3f) << c.name;
    }
}

TEST(Letterbox, ScreenToWindowUndoesWindowToScreenInsideTheScreen) {
    const Letterbox box = Letterbox::fit({1000, 750}, kScreen);
    // The points stay within the screen, corners included, because clamping on the bars loses the
    // position and nothing could bring it back.
    for (Vec2 screen : {Vec2{0, 0}, Vec2{720, 1200}, Vec2{100, 1000}, Vec2{360, 600}}) {
        const Vec2 back = box.windowToScreen(box.screenToWindow(screen));
        EXPECT_NEAR(back.x, screen.x, 1e-3f);
        EXPECT_NEAR(back.y, screen.y, 1e-3f);
    }
}

TEST(Letterbox, AMinimisedWindowMapsEverythingToTheOrigin) {
    // The scale is 0 here, so dividing by it would give infinity or NaN; y must come out as 0 too,
    // not as the flipped 1200.
    const Letterbox box = Letterbox::fit({0, 0}, kScreen);
    EXPECT_EQ(box.width, 0);
    const Vec2 p = box.windowToScreen({10, 10});
    EXPECT_EQ(p.x, 0);
    EXPECT_EQ(p.y, 0);
}

}  // namespace
}  // namespace kh
