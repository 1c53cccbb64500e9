// Whole window runs on SDL's dummy video driver (or whatever SDL_VIDEODRIVER names): frames,
// quitting, events into the input, the focus pause, the screen saver and the screenshot.
// Every test skips when SDL cannot open a window here.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "engine/backend/sdl/display_sleep.h"
#include "engine/backend/sdl/window_render_system.h"
#include "engine/backend/sdl/window_runner.h"
#include "engine/core/core.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/canvas.h"
#include "engine/render/sprite.h"

namespace kh {
namespace {

/// Whether this machine can open an SDL window (the dummy driver unless the environment names one).
bool windowsAvailable() {
    static const bool available = [] {
        // The dummy driver needs no display and, unlike "offscreen", loads no GL driver that leaks.
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
        SDL_Window* w = SDL_CreateWindow("probe", 0, 0, 16, 16, SDL_WINDOW_HIDDEN);
        if (w) SDL_DestroyWindow(w);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return w != nullptr;
    }();
    return available;
}

/// Counts its frames and quits the game on the frame asked for (0: never).
class FrameCounter : public Component {
public:
    int updates = 0;
    int quitOnFrame = 0;
    static void describe(TypeBuilder<FrameCounter>&) {}

protected:
    void onUpdate() override {
        ++updates;
        if (updates == quitOnFrame) game().quit();
    }
};

class WindowRun : public ::testing::Test {
protected:
    void SetUp() override {
        if (!windowsAvailable()) GTEST_SKIP() << "SDL cannot open a window here";
        counter = game.createObject("counter")->add<FrameCounter>();
    }
    /// Runs with `options`, calling `each(frame)` before every frame (frames count from 1).
    int run(WindowOptions options, const std::function<void(int)>& each = {}) {
        int frame = 0;
        options.beforeFrame = [&, each](Game&) {
            ++frame;
            if (each) each(frame);
            return true;
        };
        return runWindow(game, options);
    }

    Game game;
    FrameCounter* counter = nullptr;
};

TEST_F(WindowRun, RunsTheFramesAskedForAndLeavesItsPartsWithTheGame) {
    WindowOptions options;
    options.maxFrames = 5;
    EXPECT_EQ(run(options), 0);
    EXPECT_EQ(counter->updates, 5);
    ASSERT_NE(game.subsystem<Input>(), nullptr);
    EXPECT_TRUE(game.subsystem<Input>()->isDesktopMode());
    ASSERT_NE(game.subsystem<WindowRenderSystem>(), nullptr);
    EXPECT_EQ(game.subsystem<RenderSystem>()->canvas()->width(), 720);
    EXPECT_EQ(game.subsystem<RenderSystem>()->canvas()->height(), 1200);
    EXPECT_NE(game.service<DisplaySleep>(), nullptr);

    // A second run reuses the same window.
    options.maxFrames = 2;
    options.touchMode = true;
    EXPECT_EQ(run(options), 0);
    EXPECT_EQ(counter->updates, 7);
    EXPECT_FALSE(game.subsystem<Input>()->isDesktopMode());
}

TEST_F(WindowRun, GameQuitAndTheWindowsQuitEventEndTheRun) {
    counter->quitOnFrame = 3;
    EXPECT_EQ(run({}), 0);
    EXPECT_EQ(counter->updates, 3);

    Game other;
    auto* c = other.createObject("counter")->add<FrameCounter>();
    WindowOptions options;
    options.beforeFrame = [](Game& g) {
        if (g.clock().frameCount() == 1) {
            SDL_Event quit{};
            quit.type = SDL_QUIT;
            SDL_PushEvent(&quit);
        }
        return true;
    };
    EXPECT_EQ(runWindow(other, options), 0);
    EXPECT_EQ(c->updates, 2) << "the frame that saw the quit event still runs";
}

TEST_F(WindowRun, AMouseClickInTheWindowLandsOnTheScreenWithYUp) {
    Vec2 pressedAt{-1, -1};
    bool pressed = false;
    WindowOptions options;
    options.maxFrames = 3;
    run(options, [&](int frame) {
        Input* input = game.subsystem<Input>();
        if (frame == 1) {
            int w = 0, h = 0;
            SDL_GetWindowSize(game.subsystem<WindowRenderSystem>()->window().window(), &w, &h);
            ASSERT_GT(w, 0);
            // A quarter across from the left, a quarter down from the top of the letterboxed screen.
            const Letterbox box = Letterbox::fit({float(w), float(h)}, {720, 1200});
            SDL_Event e{};
            e.type = SDL_MOUSEBUTTONDOWN;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = int(std::lround(box.x + box.width / 4));
            e.button.y = int(std::lround(box.y + box.height / 4));
            SDL_PushEvent(&e);
        } else if (frame == 3) {
            pressed = input->mouseButton(0);
            pressedAt = input->mousePosition();
        }
    });
    EXPECT_TRUE(pressed);
    EXPECT_NEAR(pressedAt.x, 180, 2);
    EXPECT_NEAR(pressedAt.y, 900, 2);
    game.frame(1.0f / 60);   // the release the window left queued when it ended
    EXPECT_TRUE(game.subsystem<Input>()->mouseButtonUp(0));
    EXPECT_FALSE(game.subsystem<Input>()->mouseButton(0)) << "nothing stays held after the run";
}

TEST_F(WindowRun, LosingTheFocusPausesTheGameAndRegainingItRestoresItsTimeScale) {
    game.clock().setTimeScale(0.75f);
    float duringPause = -1;
    WindowOptions options;
    options.maxFrames = 6;
    run(options, [&](int frame) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        if (frame == 2) {
            e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
            SDL_PushEvent(&e);
        } else if (frame == 4) {
            duringPause = game.clock().timeScale();
            e.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
            SDL_PushEvent(&e);
        }
    });
    EXPECT_EQ(duringPause, 0);
    EXPECT_FLOAT_EQ(game.clock().timeScale(), 0.75f);

    // A run that ends while the window is out of focus still hands the game back running.
    options.maxFrames = 2;
    run(options, [&](int frame) {
        if (frame != 1) return;
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
        SDL_PushEvent(&e);
    });
    EXPECT_FLOAT_EQ(game.clock().timeScale(), 0.75f);
}

TEST_F(WindowRun, TheScreenSaverFollowsTheGamesNeverSleepSetting) {
    bool enabledWhileNeverSleep = true, enabledAfterAllowing = false;
    WindowOptions options;
    options.neverSleep = true;
    options.maxFrames = 4;
    run(options, [&](int frame) {
        if (frame == 2) {
            enabledWhileNeverSleep = SDL_IsScreenSaverEnabled();
            game.service<DisplaySleep>()->setSleepTimeout(30);
        } else if (frame == 4) {
            enabledAfterAllowing = SDL_IsScreenSaverEnabled();
        }
    });
    EXPECT_FALSE(enabledWhileNeverSleep);
    EXPECT_TRUE(enabledAfterAllowing);
}

TEST_F(WindowRun, TheScreenshotHoldsTheLastFrameOfTheGameScreen) {
    const Color sky = Color::hex(0x336699);
    auto* camera = game.createObject("Main Camera")->add<Camera>();
    camera->isMain = true;
    camera->background = sky;
    auto* box = game.createObject("box")->add<Sprite>();
    box->picture.kind = PictureKind::Rect;
    box->color = Color(1, 0, 0);

    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "kh_window_test";
    std::filesystem::create_directories(dir);
    const std::string path = (dir / "shot.png").string();
    std::filesystem::remove(path);
    WindowOptions options;
    options.maxFrames = 2;
    options.screenshotPath = path;
    ASSERT_EQ(run(options), 0);

    SDL_Surface* shot = IMG_Load(path.c_str());
    ASSERT_NE(shot, nullptr) << IMG_GetError();
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(shot, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(shot);
    ASSERT_NE(rgba, nullptr);
    EXPECT_EQ(rgba->w, 720);
    EXPECT_EQ(rgba->h, 1200);
    auto pixel = [&](int x, int y) {
        const auto* p = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch + x * 4;
        return Color(p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f);
    };
    auto near = [](Color a, Color b) {
        return std::fabs(a.r - b.r) < 0.03f && std::fabs(a.g - b.g) < 0.03f && std::fabs(a.b - b.b) < 0.03f;
    };
    EXPECT_TRUE(near(pixel(360, 600), Color(1, 0, 0))) << "the box in the middle";
    EXPECT_TRUE(near(pixel(20, 20), sky)) << "the camera's background in a corner";
    SDL_FreeSurface(rgba);

    options.screenshotPath = (dir / "no such folder" / "shot.png").string();
    EXPECT_EQ(run(options), 2) << "a screenshot that cannot be written is a failed run";
    std::filesystem::remove_all(dir);
}

/// Changes its sprite's colour on the frames listed, and asks the window to redraw on another.
class ScreenChanger : public Component {
public:
    std::vector<int> changeOn;
    int exposeOn = 0;
    bool everyFrame = false;
    int frames = 0;
    static void describe(TypeBuilder<ScreenChanger>&) {}

protected:
    void onUpdate() override {
        ++frames;
        if (everyFrame || std::find(changeOn.begin(), changeOn.end(), frames) != changeOn.end())
            object().get<Sprite>()->color.g = float(frames % 100) / 100;
        if (frames == exposeOn) {
            SDL_Event e{};
            e.type = SDL_WINDOWEVENT;
            e.window.event = SDL_WINDOWEVENT_EXPOSED;
            SDL_PushEvent(&e);
        }
    }
};

TEST_F(WindowRun, OnlyFramesThatChangeTheScreenOrThatTheWindowAsksForAreDrawn) {
    SceneObject* box = game.createObject("box");
    box->add<Sprite>()->picture.kind = PictureKind::Rect;
    auto* changer = box->add<ScreenChanger>();
    std::vector<int> presented;
    WindowOptions options;
    options.afterPresent = [&](Game&) { presented.push_back(counter->updates); };

    // A screen that changes every frame is drawn every frame. A new window runs the game's
    // first frame before it opens (its glyphs are made meanwhile), so the first one drawn is
    // the second.
    changer->everyFrame = true;
    options.maxFrames = 6;
    ASSERT_EQ(runWindow(game, options), 0);
    EXPECT_EQ(presented, (std::vector<int>{2, 3, 4, 5, 6, 7}));

    // A still one only when it changes, or when the window's picture needs it.
    changer->everyFrame = false;
    changer->frames = counter->updates = 0;
    changer->changeOn = {10, 15};
    changer->exposeOn = 17;   // seen at the start of frame 18
    presented.clear();
    options.maxFrames = 24;
    ASSERT_EQ(runWindow(game, options), 0);
    EXPECT_EQ(counter->updates, 24) << "still frames still run the game";
    auto drawn = [&](int frame) { return std::find(presented.begin(), presented.end(), frame) != presented.end(); };
    EXPECT_TRUE(drawn(1));
    EXPECT_TRUE(drawn(10));
    EXPECT_TRUE(drawn(15));
    EXPECT_TRUE(drawn(18)) << "an exposed window is drawn again";
    for (int frame : {11, 12, 13, 14, 16, 19, 20, 21, 22, 23, 24}) EXPECT_FALSE(drawn(frame)) << "frame " << frame;
}

TEST_F(WindowRun, AGameThatAlreadyDrawsOffscreenIsRefused) {
    game.addSubsystem(RenderSystem::createOffscreen(72, 120));
    WindowOptions options;
    options.maxFrames = 1;
    EXPECT_EQ(run(options), 2);
    EXPECT_EQ(counter->updates, 0);
    EXPECT_EQ(game.subsystem<WindowRenderSystem>(), nullptr);
}

}  // namespace

KH_COMPONENT(FrameCounter)
KH_COMPONENT(ScreenChanger)

}  // namespace kh
