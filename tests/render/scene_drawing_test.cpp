// Sprites, labels and lines drawn through cameras: drawing order, what is left out, layers,
// screen mapping, sizes, and scene data for pictures.
#include <gtest/gtest.h>

#include <cmath>
#include <chrono>
#include <filesystem>
#include <functional>
#include <thread>

#include "engine/core/core.h"
#include "engine/input/screen_mapping.h"
#include "engine/render/camera.h"
#include "engine/render/canvas.h"
#include "engine/render/label.h"
#include "engine/render/line.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_library.h"
#include "engine/tween/tween_targets.h"

namespace kh {
namespace {

// The backdrop, (0.2, 0.4, 0.6), is far from the three box colours, so near() cannot take one for
// the other.
const Color kSky = Color::hex(0x336699);
const Color kRed(1, 0, 0);
const Color kBlue(0, 0, 1);
const Color kGreen(0, 1, 0);

// Compares red, green and blue separately and ignores alpha; a difference equal to the tolerance
// still passes.
bool near(Color a, Color b, float tolerance = 0.03f) {
    return std::fabs(a.r - b.r) <= tolerance && std::fabs(a.g - b.g) <= tolerance &&
           std::fabs(a.b - b.b) <= tolerance;
}

std::string describe(Color c) {
    return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ")";
}

// A game with an offscreen render system and a main camera at the origin.
class DrawingTest : public ::testing::Test {
protected:
    // A fatal failure here makes the test framework skip the test body, so the tests use the
    // canvas and the camera without checking them again.
    void SetUp() override {
        render = game.addSubsystem(RenderSystem::createOffscreen());
        ASSERT_NE(render->canvas(), nullptr);
        mainCamera = game.createObject("Main Camera")->add<Camera>();
        mainCamera->isMain = true;
        mainCamera->background = kSky;
    }

    // Puts a plain rectangle at a place local to its parent, leaving the size at its default. The
    // game owns the object, so the returned pointer is good until that object is destroyed.
    Sprite* box(const char* name, Color color, Vec3 at = {}, SceneObject* parent = nullptr) {
        SceneObject* o = game.createObject(name, parent);
        o->setLocalPosition(at);
        auto* s = o->add<Sprite>();
        s->picture.kind = PictureKind::Rect;
        s->color = color;
        return s;
    }

    // The colour drawn at a world point, seen through the main camera.
    Color at(Vec2 world) {
        // Goes through the main camera even for what another camera drew, so a test with two
        // cameras has to work out where the other one's picture lands on the shared canvas.
        const Vec2 px = mainCamera->view().toCanvas(world);
        return render->canvas()->readPixel(static_cast<int>(px.x), static_cast<int>(px.y));
    }

    // Owns the render system, the objects and their components; the two pointers below merely
    // refer into it. Each test gets a new fixture and so an empty game.
    Game game;
    RenderSystem* render = nullptr;
    Camera* mainCamera = nullptr;
};

// Two boxes share one spot and differ in order and depth; the colour at the centre tells which was
// drawn last. The first two cases set depth against sorting order to show that order is compared
// first.
TEST_F(DrawingTest, SortingOrderThenDepthThenSceneOrderDecideWhatCovers) {
    struct Case {
        const char* what;
        int firstOrder;
        float firstZ;
        int secondOrder;
        float secondZ;
        bool firstOnTop;
    } cases[] = {
        {"higher sorting order covers, whatever the depth", 2, 5, 1, -5, true},
        {"lower sorting order is covered", 0, -5, 1, 5, false},
        {"same order: larger z is farther, drawn behind", 0, 3, 0, 1, false},
        {"same order: smaller z is nearer, drawn in front", 0, -1, 0, 1, true},
        {"same order and z: later in the scene covers", 0, 0, 0, 0, false},
    };
    for (const Case& c : cases) {
        Sprite* first = box("first", kRed, {0, 0, c.firstZ});
        Sprite* second = box("second", kBlue, {0, 0, c.secondZ});
        first->sortingOrder = c.firstOrder;
        second->sortingOrder = c.secondOrder;
        render->renderNow(game);
        EXPECT_TRUE(near(at({0, 0}), c.firstOnTop ? kRed : kBlue)) << c.what << ": " << describe(at({0, 0}));
        EXPECT_TRUE(near(at({2, 2}), kSky)) << c.what << ": the backdrop around the boxes";
        // The frame after the two destroy calls lets the game finish the removal, so the next pair
        // is not drawn together with this one.
        game.destroy(&first->object());
        game.destroy(&second->object());
        game.frame(1.0f / 60);
    }
}

TEST_F(DrawingTest, InactiveDisabledHiddenAndTransparentAreNotDrawn) {
    SceneObject* parent = game.createObject("parent");
    Sprite* s = box("thing", kRed, {}, parent);
    render->renderNow(game);
    ASSERT_TRUE(near(at({0, 0}), kRed));
    ASSERT_EQ(render->drawnCount(), 1u);

    struct Case {
        const char* what;
        // Called with true to hide the box and with false to bring it back. Each case has to undo
        // itself fully, since the next one starts from the same visible box.
        std::function<void(bool hide)> apply;
    } cases[] = {
        {"inactive object", [&](bool h) { s->object().setActive(!h); }},
        {"inactive parent", [&](bool h) { parent->setActive(!h); }},
        {"disabled component", [&](bool h) { s->setEnabled(!h); }},
        {"hidden sprite", [&](bool h) { h ? s->hide() : s->show(); }},
        {"no picture", [&](bool h) { s->setPicture(h ? "none" : "rect"); }},
        {"alpha 0", [&](bool h) { s->setAlpha(h ? 0 : 1); }},
    };
    for (const Case& c : cases) {
        c.apply(true);
        render->renderNow(game);
        // The sky must show at the centre, which proves that nothing was painted there, not even
        // in a wrong colour.
        EXPECT_TRUE(near(at({0, 0}), kSky)) << c.what << " drew " << describe(at({0, 0}));
        c.apply(false);
        render->renderNow(game);
        EXPECT_TRUE(near(at({0, 0}), kRed)) << c.what << " undone";
    }
}

TEST_F(DrawingTest, HalfAlphaBlendsWithWhatIsBehind) {
    box("thing", Color(1, 0, 0, 0.5f));
    render->renderNow(game);
    // Halfway from the sky (0.2, 0.4, 0.6) to red is (0.6, 0.2, 0.3). The wider tolerance leaves
    // room for rounding in the blend.
    const Color mixed = lerp(kSky, kRed, 0.5f);
    EXPECT_TRUE(near(at({0, 0}), mixed, 0.05f)) << describe(at({0, 0}));
}

TEST_F(DrawingTest, InterfaceLayerIsDrawnOnlyByTheInterfaceCamera) {
    // The interface camera looks at its own place, far from the scene, so each camera's view
    // shows which objects it drew.
    SceneObject* uiCameraObject = game.createObject("UI Camera");
    uiCameraObject->setLocalPosition({100, 0, 0});
    auto* ui = uiCameraObject->add<Camera>();
    ui->cullingLayers = LayerMask::only(kInterfaceLayer);
    ui->depth = 1;

    box("scene thing", kRed, {0, 0, 0});
    // Seen from the interface camera at x 100, this button lies at (0, 2), the same canvas spot
    // that at({0, 2}) reads through the main camera.
    Sprite* button = box("button", kBlue, {100, 2, 0});
    button->object().setLayer(kInterfaceLayer);
    // This box and the one at x 101.5 would both land on the spot for (1.5, 0): this one if the
    // main camera ignored layers, the other if the interface camera did. One probe there covers
    // both mistakes.
    Sprite* strayButton = box("interface object in scene units", kGreen, {1.5f, 0, 0});
    strayButton->object().setLayer(kInterfaceLayer);
    box("scene object in interface units", kGreen, {101.5f, 0, 0});
    render->renderNow(game);

    EXPECT_TRUE(near(at({0, 0}), kRed));
    EXPECT_TRUE(near(at({0, 2}), kBlue)) << "the interface camera draws layer 30 at its own place";
    EXPECT_TRUE(near(at({1.5f, 0}), kSky)) << "neither camera draws the stray objects there: "
                                            << describe(at({1.5f, 0}));
    EXPECT_EQ(Camera::main(game), mainCamera);
    // The lookup goes by the layers a camera draws: layer 30 finds the interface camera, while
    // layer 0 finds the main one.
    EXPECT_EQ(Camera::forLayer(game, kInterfaceLayer), ui);
    EXPECT_EQ(Camera::forLayer(game, 0), mainCamera);
}

TEST_F(DrawingTest, DrawsOnlyWhenAskedUnlessEveryFrame) {
    box("thing", kRed);
    // A frame updates the game but paints nothing here, so the count stays 0 until drawing in each
    // frame is switched on below.
    game.frame(1.0f / 60);
    EXPECT_EQ(render->drawnCount(), 0u) << "headless frames do not draw by themselves";
    render->setDrawEveryFrame(true);
    game.frame(1.0f / 60);
    EXPECT_EQ(render->drawnCount(), 1u);
    EXPECT_TRUE(near(at({0, 0}), kRed));
}

// Follows the number of cached text blocks from 0 to 4. Older blocks stay in the cache across the
// scene changes here, so each step that makes new glyphs raises the count by exactly one, and a
// repeated count means that nothing was made.
TEST_F(DrawingTest, AWindowPreparesTheGlyphsOfANewSceneBeforeItsFirstDraw) {
    Sprite* key = box("key", kRed);
    key->setPicture("emoji:🔑");
    auto* label = game.createObject("sign")->add<Label>();
    label->setText("Door 7");
    game.frame(1.0f / 60);
    EXPECT_EQ(render->canvas()->cachedTextCount(), 0u) << "headless runs make glyphs only when they draw";
    EXPECT_EQ(render->canvas()->cachedEmojiCount(), 0u);

    // Makes this offscreen system prepare glyphs as a window does, at the end of a frame and
    // before any draw.
    render->setPreparesScenes(true);
    game.frame(1.0f / 60);
    EXPECT_EQ(render->canvas()->cachedTextCount(), 1u);
    EXPECT_EQ(render->canvas()->cachedEmojiCount(), 1u);
    render->renderNow(game);
    EXPECT_EQ(render->canvas()->cachedTextCount(), 1u) << "drawing found the prepared text block";

    // A scene change prepares again: the new label's text is made at the end of that frame.
    render->sceneUnloading(game);
    // The new wording needs a block of its own, so the count can rise to 2 only if the scene
    // change really caused another preparation.
    label->setText("Door 8");
    game.frame(1.0f / 60);
    EXPECT_EQ(render->canvas()->cachedTextCount(), 2u);

    // A scene loaded inside a frame waits for the next one, which starts its components
    // (here the start of the frame renames the sign), before anything of it is made or shown.
    render->sceneUnloading(game);
    EXPECT_TRUE(render->sceneAwaitsStart());
    // Calling endFrame by itself plays the end of the frame in which the scene was loaded, with no
    // start of frame before it. Preparing now would make glyphs for "Door 8", a text that is about
    // to change.
    render->endFrame(game);
    EXPECT_EQ(render->canvas()->cachedTextCount(), 2u) << "nothing made before the scene has started";
    label->setText("Door 9");
    // A whole frame first starts the scene, which clears the waiting state, and then prepares it
    // at its end with the new text.
    game.frame(1.0f / 60);
    EXPECT_FALSE(render->sceneAwaitsStart());
    EXPECT_EQ(render->canvas()->cachedTextCount(), 3u);

    // A banner that takes the bottom of the screen shrinks every view: the scene is prepared
    // again at the end of that frame, so the sign's new size is made before it is drawn.
    game.frame(1.0f / 60);
    EXPECT_EQ(render->canvas()->cachedTextCount(), 3u) << "an unchanged view prepares nothing again";
    // The text stays "Door 9" and just its size in pixels changes, so the fourth block shows that
    // blocks are kept per size as well as per text.
    setBottomStripPx(game, 100);
    game.frame(1.0f / 60);
    EXPECT_EQ(render->canvas()->cachedTextCount(), 4u);
    render->renderNow(game);
    EXPECT_EQ(render->canvas()->cachedTextCount(), 4u) << "drawing found it made";
}

// The main camera sees x -3.3 .. 3.3 and y -5.5 .. 5.5. A drawable wholly outside is passed
// by; one whose centre is outside but whose picture or text reaches in is drawn.
TEST_F(DrawingTest, WhatLiesWhollyOutsideTheViewIsPassedByAndWhatReachesInIsDrawn) {
    // Corners are fractions of the size, as for other polygons; giving some turns the box into a
    // polygon, and an empty list leaves it a rectangle.
    auto sprite = [&](Vec3 at, Vec2 size, float turnDeg = 0, std::vector<Vec2> corners = {}) {
        Sprite* s = box("sprite", kRed, at);
        s->size = size;
        s->object().setLocalRotation({0, 0, turnDeg});
        if (!corners.empty()) {
            s->picture.kind = PictureKind::Polygon;
            s->points = corners;
        }
        // Returned as the shared base type so that sprites and labels fit the same case table.
        return static_cast<Drawable*>(s);
    };
    auto label = [&](Vec3 at, const char* text, HAlign align, VAlign valign) {
        SceneObject* o = game.createObject("label");
        o->setLocalPosition(at);
        auto* l = o->add<Label>();
        l->setText(text);
        l->fontSize = 0.5f;
        l->align = align;
        l->valign = valign;
        return static_cast<Drawable*>(l);
    };
    // Starting at x -10, about eight units of text reach x -2, inside the left edge at -3.3.
    // Aligned right, the same text ends at -10 and stays out.
    const char* line = "a line of text some eight units long";
    // Hung from y 7, one line of size 0.5 ends well above the view's top at 5.5, while ten lines
    // reach below it.
    const char* lines = "one\ntwo\nthree\nfour\nfive\nsix\nseven\neight\nnine\nten";
    struct Case {
        const char* what;
        // A function, not a finished drawable, so that each object comes into the scene in its own
        // turn; made all at once they would spoil the drawn count.
        std::function<Drawable*()> make;
        // Some of the spans behind these answers: the sprite at 3.6 covers x 3.1 to 4.1 and
        // crosses the edge at 3.3; the wide one at 12 starts at x 2. The polygon at 5.5 has a
        // corner at -3 times its width, so it reaches x 2.5 although its size alone covers 5 to 6.
        bool drawn;
    } cases[] = {
        {"a small sprite far to the right", [&] { return sprite({10, 0, 0}, {1, 1}); }, false},
        {"a small sprite just inside the edge", [&] { return sprite({3.6f, 0, 0}, {1, 1}); }, true},
        {"a wide sprite centred outside", [&] { return sprite({12, 0, 0}, {20, 1}); }, true},
        {"a tall sprite turned to lie across the view", [&] { return sprite({0, 12, 0}, {1, 20}, 90); }, true},
        {"a polygon whose corner reaches past its size", [&] { return sprite({5.5f, 0, 0}, {1, 1}, 0, {{-0.5f, -0.5f}, {-3, 0}, {-0.5f, 0.5f}}); }, true},
        {"a small sprite far below", [&] { return sprite({0, -9, 0}, {1, 1}); }, false},
        {"text starting left of the view, running into it", [&] { return label({-10, 0, 0}, line, HAlign::Left, VAlign::Middle); }, true},
        {"text ending left of the view", [&] { return label({-10, 0, 0}, line, HAlign::Right, VAlign::Middle); }, false},
        {"one line hanging from above the view", [&] { return label({0, 7, 0}, "door", HAlign::Center, VAlign::Top); }, false},
        {"ten lines hanging from above the view", [&] { return label({0, 7, 0}, lines, HAlign::Center, VAlign::Top); }, true},
    };
    for (const Case& c : cases) {
        Drawable* d = c.make();
        render->renderNow(game);
        EXPECT_EQ(render->drawnCount(), c.drawn ? 1u : 0u) << c.what;
        // Switching the object off takes it out of the next draw at once, without the extra frame
        // that destroying it would need.
        d->object().setActive(false);
    }
    // What is drawn is drawn whole: the wide sprite's end shows inside the view.
    sprite({12, 0, 0}, {20, 1});
    render->renderNow(game);
    // The sprite's left end is at 12 - 10 = 2, so x 2.5 is red and x 1.5 is still sky.
    EXPECT_TRUE(near(at({2.5f, 0}), kRed)) << describe(at({2.5f, 0}));
    EXPECT_TRUE(near(at({1.5f, 0}), kSky));
}

// A window makes the glyphs a new scene shows before its first draw, and those of what lies
// outside the view (a panel waiting to slide in) on a worker thread over the frames after it.
TEST_F(DrawingTest, AWindowMakesTheGlyphsOutsideTheViewBesideTheGame) {
    auto* sign = game.createObject("sign")->add<Label>();
    sign->setText("Door 7");
    SceneObject* panel = game.createObject("panel");
    // The label is a child of this panel, so moving the panel by itself carries the text out of
    // the view and back.
    panel->setLocalPosition({40, 0, 0});
    auto* far = game.createObject("far", panel)->add<Label>();
    far->setText("Choose a door");
    Canvas& canvas = *render->canvas();
    render->setPreparesScenes(true);
    game.frame(1.0f / 60);
    EXPECT_EQ(canvas.cachedTextCount(), 1u) << "only the sign, in view, is made before the first draw";
    render->renderNow(game);
    EXPECT_EQ(render->drawnCount(), 1u);

    auto keepFrames = [&] {   // frames until the worker is done (a few), or five seconds
        // Waits for the kept count to leave 0, so it has to be called while that count is 0 or it
        // returns at once. If time runs out it just stops, and the check after the call reports
        // the failure.
        for (int frame = 0; frame < 5000 && canvas.keptGlyphCount() == 0; ++frame) {
            game.frame(1.0f / 60);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    };
    keepFrames();
    EXPECT_EQ(canvas.keptGlyphCount(), 1u) << "the far text was made beside the game";
    EXPECT_EQ(canvas.cachedTextCount(), 1u) << "and waits as pixels until it is drawn";

    panel->setLocalPosition({0, 2, 0});   // slid into view
    // Drawing takes up the pixels the worker left: the kept count falls from 1 to 0 and the cached
    // count rises from 1 to 2.
    render->renderNow(game);
    EXPECT_EQ(render->drawnCount(), 2u);
    EXPECT_EQ(canvas.keptGlyphCount(), 0u);
    EXPECT_EQ(canvas.cachedTextCount(), 2u);

    // A scene change drops what the old scene had kept.
    panel->setLocalPosition({40, 0, 0});
    // A text not seen before is needed here, because the block for the old one is already cached
    // and would give the worker nothing to do.
    far->setText("Choose another door");
    // Only the render system is told of a scene change; the game's objects stay, which is why the
    // far label can have its glyphs made again.
    render->sceneUnloading(game);
    keepFrames();
    EXPECT_EQ(canvas.keptGlyphCount(), 1u);
    render->sceneUnloading(game);
    EXPECT_EQ(canvas.keptGlyphCount(), 0u);
}

TEST(RenderSystem, WithoutACanvasOrAWritablePathScreenshotsFailCleanly) {
    Game game;
    // The system accepts a null canvas, so a game can run without drawing. The unique_ptr passes
    // ownership to the game, and the plain pointer that comes back is for use only.
    auto* none = game.addSubsystem(std::make_unique<RenderSystem>(nullptr));
    EXPECT_FALSE(none->screenshot(game, ::testing::TempDir() + "none.png"));
    EXPECT_TRUE(game.log().contains("render: no canvas to take a screenshot with"));

    Game other;
    auto* render = other.addSubsystem(RenderSystem::createOffscreen(64, 64));
    EXPECT_FALSE(render->screenshot(other, "/nonexistent-folder/shot.png"));
    const std::string path = ::testing::TempDir() + "render_system_shot.png";
    // The same system succeeds with a good path, so the failure above came from the folder and
    // left the system usable.
    EXPECT_TRUE(render->screenshot(other, path));
    EXPECT_TRUE(std::filesystem::exists(path));
}

TEST_F(DrawingTest, LinesAndLabelsDrawInTheWorld) {
    SceneObject* rope = game.createObject("rope");
    // The rope sits at y -2 while its points lie at y 0 and up, so the pixel at the origin tells
    // world points from local ones.
    rope->setLocalPosition({0, -2, 0});
    auto* line = rope->add<Line>();
    line->width = 0.2f;
    line->color = kRed;
    line->setPositions({{-2, 0, 0}, {2, 0, 0}});
    // Index 2 is one past the two points set above, so the list grows to three and the line gains
    // a segment from (2, 0) to (2, 3).
    line->setPoint(2, {2, 3, 0});
    EXPECT_EQ(line->pointCount(), 3);

    SceneObject* sign = game.createObject("sign");
    sign->setLocalPosition({0, 2, 0});
    auto* label = sign->add<Label>();
    // Full-block characters fill their cells, so the pixel at the centre is solid colour and does
    // not depend on the shape of a letter.
    label->setText("██");
    label->fontSize = 1;
    label->color = kBlue;

    render->renderNow(game);
    EXPECT_TRUE(near(at({0, 0}), kRed)) << "world space ignores the object's place";
    EXPECT_TRUE(near(at({2, 1.5f}), kRed)) << "the second segment";
    EXPECT_TRUE(near(at({0, 2}), kBlue)) << "the label's block is centred on its object";

    line->useWorldSpace = false;
    render->renderNow(game);
    // Taken as local, the first segment moves down to y -2 with the object and leaves the origin
    // to the sky.
    EXPECT_TRUE(near(at({0, -2}), kRed)) << "local points move with the object";
    EXPECT_TRUE(near(at({0, 0}), kSky));
    const Vec2 block = label->drawnSize();
    EXPECT_GT(block.x, 0.5f);
    EXPECT_GT(block.y, 0.5f);
}

TEST_F(DrawingTest, ALabelScaledToNothingLeavesNoSpeck) {
    // A letter folded away by scaling it to 0 must not show its text as a one-pixel smudge.
    SceneObject* sign = game.createObject("sign");
    auto* label = sign->add<Label>();
    label->setText("██████");
    label->fontSize = 1;
    label->color = kBlue;
    // Zero on both axes and on either one alone: a block with no width or no height has no area to
    // show, even if its other side is full size.
    for (Vec3 scale : {Vec3{0, 0, 0}, Vec3{0, 1, 1}, Vec3{1, 0, 1}}) {
        sign->setLocalScale(scale);
        render->renderNow(game);
        const Vec2 centre = mainCamera->view().toCanvas({0, 0});
        // Looks at the 25 pixels around the centre, because a speck could land a pixel or two away
        // from the exact middle.
        for (int dx = -2; dx <= 2; ++dx)
            for (int dy = -2; dy <= 2; ++dy) {
                const Color c = render->canvas()->readPixel(static_cast<int>(centre.x) + dx, static_cast<int>(centre.y) + dy);
                EXPECT_TRUE(near(c, kSky)) << "scale " << scale.x << " " << scale.y << " drew " << describe(c);
            }
    }
    sign->setLocalScale({1, 1, 1});
    render->renderNow(game);
    // Proves that the empty results above came from the scale and not from a label that had
    // stopped drawing.
    EXPECT_TRUE(near(at({0, 0}), kBlue)) << "scaled back up, the text shows";
}

TEST_F(DrawingTest, MirroredObjectsFlipTheirPicture) {
    // A right triangle with its corner on the right: mirrored, the corner is on the left.
    Sprite* s = box("wedge", kRed);
    s->picture.kind = PictureKind::Polygon;
    s->size = {2, 2};
    // At size 2 the upright side lies at x 1. The probes at x 0.8 and -0.8 mirror each other, so a
    // flip has to swap their colours.
    s->points = {{0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, -0.5f}};
    render->renderNow(game);
    EXPECT_TRUE(near(at({0.8f, 0.6f}), kRed));
    EXPECT_TRUE(near(at({-0.8f, 0.6f}), kSky));
    for (int way = 0; way < 2; ++way) {
        // The second pass puts the scale back to 1 before setting flipX, so that each way of
        // mirroring is tested alone. The comma keeps both steps inside the else.
        if (way == 0) s->object().setLocalScale({-1, 1, 1});
        else s->object().setLocalScale({1, 1, 1}), s->flipX = true;
        render->renderNow(game);
        EXPECT_TRUE(near(at({-0.8f, 0.6f}), kRed)) << (way == 0 ? "negative scale" : "flipX");
        EXPECT_TRUE(near(at({0.8f, 0.6f}), kSky)) << (way == 0 ? "negative scale" : "flipX");
    }
}

// The view is 6.6 by 11 units on a 720 by 1200 screen, about 109 pixels per unit both ways. Screen
// coordinates start at the bottom left with y running up, unlike the canvas pixels.
TEST(Camera, CornersAndRoundTripOnTheReferenceScreen) {
    Game game;
    auto* cam = game.createObject("cam")->add<Camera>();
    struct Case {
        Vec3 world;
        Vec2 screen;
    } cases[] = {{{-3.3f, -5.5f, 0}, {0, 0}}, {{3.3f, 5.5f, 0}, {720, 1200}}, {{0, 0, 4}, {360, 600}},
                 {{-3.3f, 5.5f, 0}, {0, 1200}}};
    for (const Case& c : cases) {
        const Vec2 s = cam->worldToScreen(c.world);
        EXPECT_NEAR(s.x, c.screen.x, 0.01f);
        EXPECT_NEAR(s.y, c.screen.y, 0.01f);
        const Vec3 back = cam->screenToWorld(c.screen);
        EXPECT_NEAR(back.x, c.world.x, 1e-4f);
        EXPECT_NEAR(back.y, c.world.y, 1e-4f);
        // The way back lands on the plane z 0, so the depth of the point at z 4 is lost, as it
        // must be when just a screen position is known.
        EXPECT_EQ(back.z, 0);
    }
    // A moved, zoomed camera: the round trip still holds and its centre is the screen's.
    cam->object().setLocalPosition({1, 2, -10});
    cam->orthographicSize = 3;
    // The camera's own x and y must land on the middle of the screen whatever the zoom, so this
    // holds without knowing the size of a unit.
    const Vec2 centre = cam->worldToScreen({1, 2, 0});
    EXPECT_NEAR(centre.x, 360, 0.01f);
    EXPECT_NEAR(centre.y, 600, 0.01f);
    for (Vec2 p : {Vec2{0.3f, 4.1f}, Vec2{-2, -1}, Vec2{2.5f, 0}}) {
        const Vec3 back = cam->screenToWorld(cam->worldToScreen(Vec3(p)));
        EXPECT_NEAR(back.x, p.x, 1e-4f);
        EXPECT_NEAR(back.y, p.y, 1e-4f);
    }
}

TEST(Camera, LetterboxesIntoATargetOfAnotherShape) {
    Game game;
    game.addSubsystem(RenderSystem::createOffscreen(800, 1200));   // 40 px bars left and right
    auto* cam = game.createObject("cam")->add<Camera>();
    cam->isMain = true;
    // At full height the view needs 720 of the 800 pixels across; the other 80 are split evenly,
    // which puts its sides at x 40 and 760.
    const Vec2 low = cam->worldToScreen({-3.3f, -5.5f, 0});
    const Vec2 high = cam->worldToScreen({3.3f, 5.5f, 0});
    EXPECT_NEAR(low.x, 40, 0.01f);
    EXPECT_NEAR(low.y, 0, 0.01f);
    EXPECT_NEAR(high.x, 760, 0.01f);
    EXPECT_NEAR(high.y, 1200, 0.01f);
    // The bar is checked after a real draw, so its black is what the renderer left there; x 10
    // lies inside the left bar, which is 40 wide.
    game.subsystem<RenderSystem>()->renderNow(game);
    EXPECT_EQ(game.subsystem<RenderSystem>()->canvas()->readPixel(10, 600), Color::black()) << "the bar";
}

TEST(Camera, MainCameraProvidesTheScreenMapping) {
    Game game;
    EXPECT_EQ(game.service<ScreenMapping>(), nullptr);
    SceneObject* o = game.createObject("Main Camera");
    o->setLocalPosition({2, 0, -10});
    auto* cam = o->add<Camera>();
    cam->isMain = true;
    // isMain was set after add had already attached the camera, so the camera is switched off and
    // on to run its enabling again, this time as the main one.
    cam->setEnabled(false);
    cam->setEnabled(true);   // the mapping comes with the main camera's enabling
    ScreenMapping* mapping = game.service<ScreenMapping>();
    ASSERT_NE(mapping, nullptr);
    EXPECT_NEAR(mapping->worldToScreen({2, 0, 0}).x, 360, 0.01f);
    const Vec3 w = mapping->screenToWorld({720, 1200});
    // The right edge is the camera's x of 2 plus half the view's width of 3.3.
    EXPECT_NEAR(w.x, 5.3f, 1e-4f);
    EXPECT_NEAR(w.y, 5.5f, 1e-4f);
    // Without a camera the mapping falls back to the default view at the origin.
    game.destroy(o);
    // The frame completes the removal of the camera. The mapping belongs to the game and outlives
    // it, so the same pointer may still be asked.
    game.frame(1.0f / 60);
    // With the old camera at x 2 the origin would be near pixel 142, so 360 shows that its place
    // is no longer used.
    EXPECT_NEAR(mapping->worldToScreen({0, 0, 0}).x, 360, 0.01f);
}

TEST(Sprite, DrawnSizeFollowsScaleAndTheEmojiShape) {
    Game game;
    SceneObject* parent = game.createObject("bar");
    parent->setLocalScale({2, 2, 1});
    SceneObject* o = game.createObject("item", parent);
    o->setLocalScale({-0.5f, 3, 1});
    auto* s = o->add<Sprite>();
    s->picture.kind = PictureKind::RoundBox;
    s->size = {2, 1};
    Vec2 d = s->drawnSize();
    // Scales multiply down the tree and the sign is dropped: width 2 x 0.5 x 2 = 2, height 1 x 3 x
    // 2 = 6.
    EXPECT_NEAR(d.x, 2, 1e-4f);
    EXPECT_NEAR(d.y, 6, 1e-4f);

    // Bounds turn with the object: a quarter turn swaps width and height.
    o->setLocalPosition({1, 0, 0});
    o->setLocalRotation({0, 0, 90});
    const Rect box = s->bounds();
    EXPECT_NEAR(box.w, 6, 1e-3f);
    EXPECT_NEAR(box.h, 2, 1e-3f);
    EXPECT_NEAR(box.x + box.w / 2, 2, 1e-3f) << "the centre: the parent's scale doubles the local place";
    o->setLocalRotation({0, 0, 0});

    // An emoji's larger side fills the larger side of the size; the other keeps its bitmap shape.
    o->setLocalScale({1, 1, 1});
    // From here on just the parent's scale of 2 applies, so a size of 1 gives a larger side of 2.
    s->setPicture("emoji:🚪");
    s->size = {1, 1};
    d = s->drawnSize();
    // This game has no render system, yet the emoji can still be measured through this canvas.
    Canvas* canvas = RenderSystem::measuringCanvas(game);
    ASSERT_NE(canvas, nullptr);
    const Vec2 aspect = s->picture.naturalAspect(*canvas);
    EXPECT_NEAR(std::max(d.x, d.y), 2, 1e-4f);
    EXPECT_NEAR(d.x, 2 * aspect.x, 1e-4f);
    EXPECT_NEAR(d.y, 2 * aspect.y, 1e-4f);
}

TEST(Sprite, ColourAndPictureAnimationReachItThroughTheirInterfaces) {
    Game game;
    auto* s = game.createObject("o")->add<Sprite>();
    // Held as a plain component so that the casts have to find the interfaces at run time, without
    // knowing that it is a sprite.
    Component* c = s;
    auto* tintable = dynamic_cast<Tintable*>(c);
    auto* holder = dynamic_cast<PictureHolder*>(c);
    ASSERT_NE(tintable, nullptr);
    ASSERT_NE(holder, nullptr);
    tintable->setTint(Color(1, 1, 1, 0.25f));
    // Exact comparison is fine because 0.25 has an exact binary form.
    EXPECT_EQ(s->color.a, 0.25f);
    holder->setPictureText("emoji:🔑");
    EXPECT_EQ(holder->pictureText(), "emoji:🔑");
    holder->setPictureText("emoji:key");   // plain words are not emoji: logged, picture kept
    EXPECT_EQ(s->picture.emoji, "🔑");
    EXPECT_TRUE(game.log().contains("Sprite on \"o\": \"key\" is not an emoji"));
    // A label takes a tint through the same interface, so one colour animation can serve both.
    EXPECT_NE(dynamic_cast<Tintable*>(static_cast<Component*>(game.createObject("l")->add<Label>())), nullptr);
}

// The tests below pass their scene text in directly; the library still has to be built with
// content paths.
ContentPaths noContent() {
    const std::string dir = std::string(KH_SOURCE_DIR) + "/tests/render/data";
    return {dir, dir + "/levels"};
}

TEST(RenderSceneData, FieldsReadFromSceneText) {
    Game game;
    SceneLibrary lib(noContent());
    const auto errors = lib.loadText(game, R"(
object "Main Camera" { Camera { isMain true; orthographicSize 6; cullingLayers world; background #102030 } }
object "UI Camera" { Camera { cullingLayers [30]; depth 1 } }
object "key" {
  Sprite { picture "emoji:🔑"; size 0.8 0.8; color 1 1 1 0.5; sortingOrder 3; flipX true }
}
object "well" { Sprite { picture roundbox; outline #5d4037; outlineWidth 0.05; points [ [0 0.5] [0.5 -0.5] [-0.5 -0.5] ] } }
object "title" { Label { text "Дверь 7"; fontSize 0.5; align Left; valign Top; bold true } }
object "rope" { Line { points [ [0 0] [1 2 3] ]; width 0.1; useWorldSpace false } }
)", "render.scene");
    ASSERT_TRUE(errors.empty()) << errors[0];
    auto* cam = game.find("Main Camera")->get<Camera>();
    EXPECT_EQ(cam->orthographicSize, 6);
    EXPECT_EQ(cam->cullingLayers, LayerMask::world());
    // A list in brackets names layers by number, while the bare word "world" stands for a
    // ready-made mask.
    EXPECT_EQ(game.find("UI Camera")->get<Camera>()->cullingLayers, LayerMask::only(30));
    auto* key = game.find("key")->get<Sprite>();
    EXPECT_EQ(key->picture.kind, PictureKind::Emoji);
    EXPECT_EQ(key->picture.emoji, "🔑");
    EXPECT_EQ(key->sortingOrder, 3);
    EXPECT_TRUE(key->flipX);
    EXPECT_EQ(game.find("well")->get<Sprite>()->picture.kind, PictureKind::RoundBox);
    // The points are kept even though a round box is not a polygon, so reading them does not
    // depend on the kind.
    EXPECT_EQ(game.find("well")->get<Sprite>()->points.size(), 3u);
    auto* title = game.find("title")->get<Label>();
    EXPECT_EQ(title->align, HAlign::Left);
    EXPECT_EQ(title->valign, VAlign::Top);
    // Playscripts read a label's text through the registry.
    EXPECT_EQ(title->type().field("text")->write(*title), "\"Дверь 7\"");
    auto* rope = game.find("rope")->get<Line>();
    // The first point is written with two numbers, and its z is read as 0.
    EXPECT_EQ(rope->points, (std::vector<Vec3>{{0, 0, 0}, {1, 2, 3}}));
    EXPECT_FALSE(rope->useWorldSpace);
}

TEST(RenderSceneData, BadValuesAreFaultsThatNameTheField) {
    struct Case {
        const char* text;
        // A part of the message. The first case also includes the file and line: its Sprite stands
        // after a line break, hence "render.scene:2".
        const char* expected;
    } cases[] = {
        {"object \"a\" {\n  Sprite { picture \"key\" }\n}", "render.scene:2: object \"a\", component Sprite, field \"picture\": unknown picture \"key\""},
        {"object \"a\" { Sprite { picture \"emoji:key\" } }", "field \"picture\": \"key\" is not an emoji"},
        {"object \"a\" { Sprite { picture \"image:../secret.png\" } }", "field \"picture\": image path \"../secret.png\" must not leave the data folder"},
        {"object \"a\" { Sprite { picture 5 } }", "field \"picture\": expected a picture in quotes"},
        {"object \"a\" { Sprite { picture \"rect\" \"ellipse\" } }", "field \"picture\": expected a picture"},
        {"object \"a\" { Camera { cullingLayers [0 40] } }", "field \"cullingLayers\": a layer is a whole number from 0 to 31"},
        {"object \"a\" { Camera { cullingLayers most } }", "field \"cullingLayers\": \"most\" is not a layer list"},
        {"object \"a\" { Label { align Middle } }", "field \"align\": \"Middle\" is not a value of HAlign"},
    };
    SceneLibrary lib(noContent());
    // One library serves all the cases, but each gets its own game, so objects left by one faulty
    // load cannot affect the next.
    for (const Case& c : cases) {
        Game game;
        const auto errors = lib.loadText(game, c.text, "render.scene");
        // Has to be fatal, because the next line reads errors[0].
        ASSERT_FALSE(errors.empty()) << c.text;
        EXPECT_NE(errors[0].find(c.expected), std::string::npos) << c.text << "\n gave: " << errors[0];
        game.frame(1.0f / 60);   // lets the game free what the faulty load built
    }
}

}  // namespace
}  // namespace kh
