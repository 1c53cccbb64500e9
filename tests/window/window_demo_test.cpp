// A look at the real window, for a person to judge: run it on a display (or under xvfb-run)
//   KH_DEMO_FRAMES=240 tests_window --gtest_also_run_disabled_tests --gtest_filter='WindowDemo.*'
// It shows a small scene with the frame-time readout and a vibration every second.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/backend/sdl/window_runner.h"
#include "engine/core/core.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/label.h"
#include "engine/render/sprite.h"

namespace kh {
namespace {

Sprite* picture(Game& game, const char* name, PictureKind kind, const char* emoji, Vec3 at, Vec2 size, Color color) {
    SceneObject* o = game.createObject(name);
    o->setLocalPosition(at);
    auto* s = o->add<Sprite>();
    s->picture.kind = kind;
    s->picture.emoji = emoji;
    s->size = size;
    s->color = color;
    return s;
}

TEST(WindowDemo, DISABLED_ShowsASceneInARealWindow) {
    Game game;
    auto* camera = game.createObject("Main Camera")->add<Camera>();
    camera->isMain = true;
    camera->background = Color::hex(0x6b8fb3);
    picture(game, "floor", PictureKind::Rect, "", {0, -4, 1}, {6.6f, 3}, Color::hex(0x7a5a3a));
    picture(game, "door", PictureKind::RoundBox, "", {0, -0.5f, 0.5f}, {2.4f, 4}, Color::hex(0x8b4513));
    picture(game, "key", PictureKind::Emoji, "🔑", {1.8f, -3.5f, 0}, {1, 1}, Color::white());
    picture(game, "cowboy", PictureKind::Emoji, "🤠", {-1.8f, -3.2f, 0}, {1.4f, 1.4f}, Color::white());
    SceneObject* title = game.createObject("title");
    title->setLocalPosition({0, 4, 0});
    auto* label = title->add<Label>();
    label->text = "Door 001";
    label->fontSize = 0.7f;
    label->color = Color::white();

    WindowOptions options;
    const char* frames = std::getenv("KH_DEMO_FRAMES");
    options.maxFrames = frames ? std::atoi(frames) : 120;
    options.width = 700;    // wider than the game: bars on both sides
    options.height = 700;
    options.showFrameStats = true;
    if (const char* shot = std::getenv("KH_DEMO_SCREENSHOT")) options.screenshotPath = shot;
    options.beforeFrame = [](Game& g) {
        if (g.clock().frameCount() % 60 == 30)
            if (Input* input = g.subsystem<Input>()) input->vibrate();
        return true;
    };
    EXPECT_EQ(runWindow(game, options), 0);
}

}  // namespace
}  // namespace kh
