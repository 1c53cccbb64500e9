// Loads a level-like scene and draws it through its cameras; keeps the picture as a PNG to look
// at when $KH_RENDER_DEMO is set (beside that file, as "<name>_scene.png").
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/core/core.h"
#include "engine/render/camera.h"
#include "engine/render/canvas.h"
#include "engine/render/render_system.h"
#include "engine/scene/scene_library.h"

namespace kh {
namespace {

std::string demoDir() { return std::string(KH_SOURCE_DIR) + "/tests/render/data"; }

// A file that cannot be opened gives an empty string and no error, so a wrong path shows up only
// in the checks made after loading.
std::string readFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The slack of 0.03 is about 7 steps of 255 in a channel; alpha is not compared.
bool near(Color a, Color b) {
    return std::fabs(a.r - b.r) < 0.03f && std::fabs(a.g - b.g) < 0.03f && std::fabs(a.b - b.b) < 0.03f;
}

TEST(RenderSceneDemo, LevelLikeSceneDrawsThroughBothCameras) {
    Game game;
    auto* render = game.addSubsystem(RenderSystem::createOffscreen());
    ASSERT_NE(render->canvas(), nullptr);
    SceneLibrary library({demoDir(), demoDir() + "/levels"});
    const std::string scenePath = demoDir() + "/scenes/RenderDemo.scene";
    const auto errors = library.loadText(game, readFile(scenePath), scenePath);
    ASSERT_TRUE(errors.empty()) << errors[0];
    // One frame runs before drawing so that the loaded components have started.
    game.frame(1.0f / 60);

    render->renderNow(game);
    Canvas& canvas = *render->canvas();
    EXPECT_GT(render->drawnCount(), 30u);
    // Goes through the main camera's view, so the probes below stay in scene units; the cast drops
    // the fraction of a pixel.
    const auto pixelAt = [&](Vec2 world) {
        const Vec2 px = Camera::main(game)->view().toCanvas(world);
        return canvas.readPixel(static_cast<int>(px.x), static_cast<int>(px.y));
    };
    EXPECT_TRUE(near(pixelAt({-3.2f, 2.5f}), Color::hex(0x8fd0f2))) << "the sky";
    EXPECT_TRUE(near(pixelAt({-2.9f, -3.6f}), Color::hex(0x7cb342))) << "the ground";
    EXPECT_TRUE(near(pixelAt({-0.5f, 1.7f}), Color::hex(0x8d6e63))) << "the door's upper plank";

    if (const char* env = std::getenv("KH_RENDER_DEMO"); env && *env) {
        std::string path = env;
        // "demo.png" becomes "demo_scene.png". The length test comes first because size() - 4
        // would wrap round for a shorter name; a bare ".png" is kept as it is.
        if (path.size() > 4 && path.substr(path.size() - 4) == ".png") path.resize(path.size() - 4);
        EXPECT_TRUE(render->screenshot(game, path + "_scene.png"));
    }
}

}  // namespace
}  // namespace kh
