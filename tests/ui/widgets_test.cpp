// Buttons, toggles and scroll views driven through the real input path: Input events, a frame,
// the UISystem picking the widget under the pointer through the cameras.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/core.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_library.h"
#include "engine/ui/button.h"
#include "engine/ui/click_sound.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_system.h"

namespace kh {

// Writes what reaches it: "OnClick <object>" for the message, "<word> <object>" for list calls.
class ClickRecorder : public Component {
public:
    void OnClick() { logLine("OnClick " + object().name()); }
    void note(std::string word) { logLine(word + " " + object().name()); }
    static void describe(TypeBuilder<ClickRecorder>& t) {
        t.message("OnClick", &ClickRecorder::OnClick);
        t.method("note", &ClickRecorder::note);
    }
};
KH_COMPONENT(ClickRecorder)

namespace {

// The interface camera looks at x 100, so a widget converted with the wrong camera misses.
const char* kCameras = R"(
object "Main Camera" { Camera { isMain true } }
object "UI Camera" { position 100 0 0; Camera { cullingLayers [30]; depth 1 } }
)";

// Tests here work in one order: load builds the scene, the pointer helpers queue events and run
// frames, and the log then shows what was clicked. Loading must come before any helper that looks
// up an object or a camera, because the cameras come from the text that load puts in front. The
// game owns both subsystems, so the pointers kept here are borrowed.
class UiTest : public ::testing::Test {
protected:
    void SetUp() override {
        input = game.addSubsystem(std::make_unique<Input>(true));
        ui = game.addSubsystem(std::make_unique<UISystem>());
    }

    // One frame runs before the history is wiped, so whatever the start of a scene logs is gone
    // and lines() holds only what the test's own input caused.
    void load(const std::string& text) {
        SceneLibrary lib({std::string(KH_SOURCE_DIR) + "/data", std::string(KH_SOURCE_DIR) + "/game/levels"});
        const auto errors = lib.loadText(game, std::string(kCameras) + text, "ui.scene");
        // A failed ASSERT leaves only this helper, and the calling test carries on. errors[0] is
        // evaluated on failure alone, so an empty list is never indexed.
        ASSERT_TRUE(errors.empty()) << errors[0];
        game.frame(1.0f / 60);
        game.log().clearHistory();
    }

    // The screen point of a world point as the camera drawing `layer` shows it.
    Vec2 screenOf(Vec3 world, int layer = 0) { return Camera::forLayer(game, layer)->worldToScreen(world); }
    // The object's own layer picks the camera, so a widget on layer 30 is converted through the UI
    // Camera. The path must exist, because the result is used unchecked; inactive objects are
    // found too.
    Vec2 screenOf(const char* path) {
        SceneObject* o = game.findIncludingInactive(path);
        return screenOf(o->position(), o->layer());
    }

    // The push only queues the event, and the frame that follows handles it. So press, moveTo and
    // release cost one frame each, and a tap costs two.
    void press(Vec2 at) { input->pushMouseButton(0, true, at), game.frame(1.0f / 60); }
    void moveTo(Vec2 at) { input->pushMouseMove(at), game.frame(1.0f / 60); }
    void release(Vec2 at) { input->pushMouseButton(0, false, at), game.frame(1.0f / 60); }
    void tap(Vec2 at) { press(at), release(at); }
    void tap(const char* path) { tap(screenOf(path)); }
    // A mouse drag in `steps` frames.
    void drag(Vec2 from, Vec2 to, int steps = 6) {
        press(from);
        // float(i) keeps the division from truncating to 0. With 6 steps the moves go to 1/6, 2/6
        // and so on up to the exact end point, so the release adds no movement of its own.
        for (int i = 1; i <= steps; ++i) moveTo(lerp(from, to, float(i) / steps));
        release(to);
    }

    const std::vector<std::string>& lines() { return game.log().history(); }

    Game game;
    Input* input = nullptr;
    UISystem* ui = nullptr;
};

// The buttons cover x -1.5 to -0.5 and 0.5 to 1.5, so a press at the centre of one can't hit the
// other. The list and the message log different words, which makes their order visible.
const char* kTwoButtons = R"(
object "A" { position -1 0 0; Button { size 1 1; onClick { call "A" ClickRecorder.note "list" } } ClickRecorder {} }
object "B" { position 1 0 0; Button { size 1 1; onClick { call "B" ClickRecorder.note "list" } } ClickRecorder {} }
)";

TEST_F(UiTest, TapRunsTheListOnceThenSendsOnClick) {
    load(kTwoButtons);
    tap("A");
    EXPECT_EQ(lines(), (std::vector<std::string>{"list A", "OnClick A"}));
    game.frame(1.0f / 60);
    EXPECT_EQ(lines().size(), 2u) << "one tap, one click";

    // A press and release within one frame still clicks.
    game.log().clearHistory();
    // Both events are queued before the single frame starts, so the click can't depend on a frame
    // that ends with the button held.
    input->pushMouseButton(0, true, screenOf("B"));
    input->pushMouseButton(0, false, screenOf("B"));
    game.frame(1.0f / 60);
    EXPECT_EQ(lines(), (std::vector<std::string>{"list B", "OnClick B"}));
}

TEST_F(UiTest, PressShrinksTheButtonAndReleaseElsewhereClicksNothing) {
    load(kTwoButtons);
    SceneObject* a = game.find("A");
    press(screenOf("A"));
    EXPECT_FLOAT_EQ(a->localScale().x, 0.95f);
    moveTo(screenOf("B"));
    // The press belongs to A and the release happens over B, so neither may log a click.
    release(screenOf("B"));
    EXPECT_TRUE(lines().empty()) << lines()[0];
    EXPECT_FLOAT_EQ(a->localScale().x, 1.0f);

    // Sliding off and back on before the release still counts as a click of that button.
    press(screenOf("A"));
    moveTo(screenOf("B"));
    moveTo(screenOf("A"));
    release(screenOf("A"));
    EXPECT_EQ(lines(), (std::vector<std::string>{"list A", "OnClick A"}));
}

TEST_F(UiTest, InertButtonsDoNothing) {
    struct Case {
        const char* what;
        void (*spoil)(SceneObject& a);
    };
    const Case cases[] = {
        {"not interactable", [](SceneObject& a) { a.get<Button>()->setInteractable(false); }},
        {"inactive object", [](SceneObject& a) { a.setActive(false); }},
        {"disabled button", [](SceneObject& a) { a.get<Button>()->setEnabled(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        load(kTwoButtons);
        // The point is taken before the button is changed, so the tap goes where a working button
        // would be hit.
        const Vec2 at = screenOf("A");
        c.spoil(*game.findIncludingInactive("A"));
        tap(at);
        EXPECT_TRUE(lines().empty()) << lines()[0];
        EXPECT_FLOAT_EQ(game.findIncludingInactive("A")->localScale().x, 1.0f) << "no press feedback";
        // Each load adds new cameras and a new A and B, so the old roots go first, with a frame in
        // between. Left in place, they would share names with the next case's objects and could be
        // the ones found.
        for (SceneObject* o : game.roots()) game.destroy(o);
        game.frame(1.0f / 60);
    }
}

TEST_F(UiTest, ButtonTurnedOffDuringThePressDoesNotClick) {
    load(kTwoButtons);
    press(screenOf("A"));
    // The button was still interactable when pressed, so checking at press time is not enough: the
    // state must count at the release as well, and the shrunken scale must still return to 1.
    game.find("A")->get<Button>()->setInteractable(false);
    release(screenOf("A"));
    EXPECT_TRUE(lines().empty());
    EXPECT_FLOAT_EQ(game.find("A")->localScale().x, 1.0f);
}

TEST_F(UiTest, TheTopmostOfOverlappingButtonsGetsTheClick) {
    struct Case {
        const char* what;
        const char* scene;
        const char* winner;
    };
    // "low" comes first in scene order in every case.
    const Case cases[] = {
        {"later in scene order", R"(
object "low" { Button { size 2 2 } ClickRecorder {} }
object "high" { Button { size 2 2 } ClickRecorder {} })", "high"},
        {"higher sorting order", R"(
object "low" { Sprite { picture rect; sortingOrder 5 } Button { size 2 2 } ClickRecorder {} }
object "high" { Sprite { picture rect; sortingOrder 1 } Button { size 2 2 } ClickRecorder {} })", "low"},
        {"nearer (smaller z)", R"(
object "low" { position 0 0 -1; Button { size 2 2 } ClickRecorder {} }
object "high" { Button { size 2 2 } ClickRecorder {} })", "low"},
        {"drawn by the later camera", R"(
object "low" { layer 30; position 100 0 0; Button { size 2 2 } ClickRecorder {} }
object "high" { Sprite { picture rect; sortingOrder 9 } Button { size 2 2 } ClickRecorder {} })", "low"},
        {"a child covering its parent", R"(
object "low" { Button { size 2 2 } ClickRecorder {}
  object "high" { Button { size 0.5 0.5 } ClickRecorder {} } })", "high"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        load(c.scene);
        // The main camera looks at the origin and the UI Camera at x 100, so the screen centre is
        // world (0, 0, 0) for one and (100, 0, 0) for the other. That is how the layer 30 button
        // overlaps its rival.
        tap(screenOf(Vec3(0, 0, 0)));
        // These buttons have no onClick list, so the winner's message is the whole log; a second
        // entry would mean that the covered button was clicked too.
        EXPECT_EQ(lines(), (std::vector<std::string>{std::string("OnClick ") + c.winner}));
        for (SceneObject* o : game.roots()) game.destroy(o);
        game.frame(1.0f / 60);
    }
}

TEST_F(UiTest, InterfaceWidgetsAreHitThroughTheInterfaceCamera) {
    load(R"(
object "panel" { layer 30; position 101 2 0; scale 2; Button { size 0.5 0.5 } ClickRecorder {} }
object "icon" { layer 30; position 99 -2 0; Sprite { picture rect; size 0.4 0.4 } Button {} ClickRecorder {} }
)");
    // The panel's area is its size times its scale: 1 x 1 around (101, 2).
    tap(screenOf(Vec3(101.45f, 2.45f, 0), 30));
    // The area reaches from x 100.5 to 101.5, so 101.45 is inside and 101.6 misses by 0.1. An area
    // that ignored the scale would end at 101.25 and fail the first tap.
    tap(screenOf(Vec3(101.6f, 2, 0), 30));
    // Without a size, the sprite's drawn size is the area.
    tap(screenOf("icon"));
    tap(screenOf(Vec3(99.3f, -2, 0), 30));
    // The same world point seen through the main camera lands elsewhere on screen.
    tap(screenOf(Vec3(101, 2, 0), 0));
    EXPECT_EQ(lines(), (std::vector<std::string>{"OnClick panel", "OnClick icon"}));
}

TEST_F(UiTest, ClickSoundGoesThroughThePlayerService) {
    auto player = std::make_shared<ClickSoundPlayer>();
    std::vector<std::string> played;
    // The callback holds the vector by reference, so the vector must outlive the last click.
    player->play = [&](SceneObject& from, const std::string& name) { played.push_back(from.name() + ":" + name); };
    game.provide(player);
    load(R"(object "A" { Button { size 1 1; clickSound "click" } } object "B" { position 2 0 0; Button { size 1 1 } })");
    tap("A");
    tap("B");
    EXPECT_EQ(played, (std::vector<std::string>{"A:click"}));
}

TEST_F(UiTest, FingersClickInTouchMode) {
    input->setDesktopMode(false);
    load(kTwoButtons);
    input->pushFingerDown(0, screenOf("A"));
    // Both fingers are down together, so presses must be tracked by finger: lifting finger 1
    // clicks B while finger 0 still holds A.
    input->pushFingerDown(1, screenOf("B"));
    game.frame(1.0f / 60);
    input->pushFingerUp(1, screenOf("B"));
    game.frame(1.0f / 60);
    input->pushFingerMove(0, screenOf("B"));  // finger 0 leaves A: no click of anything
    game.frame(1.0f / 60);
    input->pushFingerUp(0, screenOf("B"));
    game.frame(1.0f / 60);
    game.frame(1.0f / 60);
    EXPECT_EQ(lines(), (std::vector<std::string>{"list B", "OnClick B"}));
}

const char* kToggle = R"(
object "sound" {
  Toggle { size 1 1; checkmark "sound/tick"; onValueChanged { call "sound" ClickRecorder.note "changed" } }
  ClickRecorder {}
  object "tick" {}
}
)";

TEST_F(UiTest, ToggleFlipsShowsTheCheckmarkAndNotifies) {
    load(kToggle);
    auto* toggle = game.find("sound")->get<Toggle>();
    SceneObject* tick = game.findIncludingInactive("sound/tick");
    EXPECT_FALSE(tick->activeSelf()) << "off at start: no checkmark";

    tap("sound");
    EXPECT_TRUE(toggle->isOn);
    EXPECT_TRUE(tick->activeSelf());
    EXPECT_EQ(lines(), (std::vector<std::string>{"changed sound", "OnClick sound"}));
    tap("sound");
    EXPECT_FALSE(toggle->isOn);
    EXPECT_FALSE(tick->activeSelf());

    game.log().clearHistory();
    // Silent in the log but not on screen: the checkmark follows although the list is not called.
    toggle->setIsOnWithoutNotify(true);
    EXPECT_TRUE(tick->activeSelf());
    toggle->setIsOn(true);  // no change: no notice
    toggle->setIsOn(false);
    EXPECT_FALSE(tick->activeSelf());
    // Of the three calls only the last one notifies. No OnClick appears either, because setting
    // the value from code is not a click.
    EXPECT_EQ(lines(), (std::vector<std::string>{"changed sound"}));
}

TEST_F(UiTest, ToggleSetOnInTheSceneShowsItsCheckmark) {
    // The scene says isOn true but leaves the tick inactive, so the toggle has to bring the two in
    // line by the end of the first frame.
    load(R"(object "music" { Toggle { isOn true; checkmark "music/tick" } object "tick" { active false } })");
    EXPECT_TRUE(game.findIncludingInactive("music/tick")->activeSelf());
}

// A 2 x 2 viewport at the origin over a 6-unit-high text whose top shows at the start.
const char* kScroll = R"(
object "view" {
  Sprite { picture rect; size 2 2 }
  ScrollView { size 2 2; content "view/text"; contentHeight 6; elasticity 0 }
  object "text" {
    position 0 -2 0
    object "link" { position 0 2.5 0; Button { size 1 0.4 } ClickRecorder {} }
    object "far" { position 0 -1.5 0; Button { size 1 0.4 } ClickRecorder {} }
  }
}
)";

// The text is 6 high and centred at y -2, so it covers -5 to 1 and its top meets the viewport's.
// The link lands at -2 + 2.5 = 0.5, inside the view.
TEST_F(UiTest, DraggingMovesTheContentAndClicksNothing) {
    load(kScroll);
    auto* view = game.find("view")->get<ScrollView>();
    SceneObject* text = game.find("view/text");
    // Start the drag on the button inside the content: the view takes the press over.
    const Vec2 from = screenOf("view/text/link");
    // The difference of two projected points turns one world unit into pixels, so the test does
    // not depend on the zoom. Dragging up by it moves the text from -2 to -1 and makes the scroll
    // position 1.
    drag(from, from + (screenOf(Vec3(0, 1, 0)) - screenOf(Vec3(0, 0, 0))));
    EXPECT_NEAR(view->scrollPosition().y, 1.0f, 1e-3f);
    EXPECT_NEAR(text->localPosition().y, -1.0f, 1e-3f);
    EXPECT_TRUE(lines().empty()) << lines()[0];
    EXPECT_FLOAT_EQ(game.find("view/text/link")->localScale().x, 1.0f);

    view->resetToTop();
    EXPECT_NEAR(text->localPosition().y, -2.0f, 1e-6f);
    EXPECT_EQ(view->scrollPosition(), Vec2(0, 0));

    // A small wobble under the drag threshold is still a click.
    press(screenOf("view/text/link"));
    moveTo(screenOf("view/text/link") + Vec2(0, 3));
    release(screenOf("view/text/link") + Vec2(0, 3));
    EXPECT_EQ(lines(), (std::vector<std::string>{"OnClick link"}));
}

TEST_F(UiTest, ScrollStopsAtTheEnds) {
    load(kScroll);
    auto* view = game.find("view")->get<ScrollView>();
    const Vec2 unit = screenOf(Vec3(0, 1, 0)) - screenOf(Vec3(0, 0, 0));
    // Dragging down by one unit would give -1, but with elasticity 0 the position stays at 0.
    drag(screenOf(Vec3(0, -0.8f, 0)), screenOf(Vec3(0, -0.8f, 0)) - unit);
    EXPECT_NEAR(view->scrollPosition().y, 0.0f, 1e-6f) << "above the top";
    // A drag that stays inside the 2-high viewport is short, so it takes three of 1.6 units: 4.8
    // in all, past the limit of 6 - 2 = 4.
    drag(screenOf(Vec3(0, -0.8f, 0)), screenOf(Vec3(0, 0.8f, 0)));
    drag(screenOf(Vec3(0, -0.8f, 0)), screenOf(Vec3(0, 0.8f, 0)));
    drag(screenOf(Vec3(0, -0.8f, 0)), screenOf(Vec3(0, 0.8f, 0)));
    EXPECT_NEAR(view->scrollPosition().y, 4.0f, 1e-3f) << "content 6 high in a view 2 high";
    EXPECT_NEAR(view->scrollPosition().x, 0.0f, 1e-6f) << "not a horizontal view";
}

TEST_F(UiTest, ElasticScrollOvershootsThenSpringsBack) {
    load(kScroll);
    auto* view = game.find("view")->get<ScrollView>();
    view->elasticity = 0.1f;
    const Vec2 from = screenOf(Vec3(0, 0.5f, 0));
    press(from);
    moveTo(screenOf(Vec3(0, -0.5f, 0)));
    const float pulled = view->scrollPosition().y;
    // The pointer went down by one unit, so free movement would give exactly -1. Resistance keeps
    // the result between -1 and 0.
    EXPECT_LT(pulled, 0.0f) << "pulled past the top";
    EXPECT_GT(pulled, -1.0f) << "with resistance";
    release(screenOf(Vec3(0, -0.5f, 0)));
    // This is one second of frames. The check that follows wants exactly 0, so the spring has to
    // settle on the end and not just creep towards it.
    for (int i = 0; i < 60; ++i) game.frame(1.0f / 60);
    EXPECT_EQ(view->scrollPosition().y, 0.0f);
}

TEST_F(UiTest, ContentOutsideTheViewportIsClippedAndCannotBePressed) {
    load(kScroll);
    // "far" sits at world y -3.5, below the viewport (y -1..1).
    const auto clip = ScrollView::clipFor(*game.find("view/text/far"));
    // This must be an ASSERT, because the checks after it read through the optional, which is
    // undefined when it is empty.
    ASSERT_TRUE(clip.has_value());
    // y is the lower edge, so -1 with a height of 2 gives the viewport from -1 to 1, not the
    // button's own area around -3.5.
    EXPECT_FLOAT_EQ(clip->y, -1.0f);
    EXPECT_FLOAT_EQ(clip->h, 2.0f);
    EXPECT_FALSE(ScrollView::clipFor(*game.find("view")).has_value()) << "the view itself is not clipped";
    tap("view/text/far");
    EXPECT_TRUE(lines().empty()) << lines()[0];
    EXPECT_EQ(ui->widgetAt(game, screenOf("view/text/far")), nullptr);
}

}  // namespace
}  // namespace kh
