// Builds arbitrary scene text into a game, templates of the game's data folder included, and
// runs a frame of it: every fault must be a message, never a crash, a hang or a runaway build.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/core.h"
#include "engine/scene/scene_library.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    static kh::SceneLibrary library(kh::ContentPaths{std::string(KH_SOURCE_DIR) + "/data",
                                                      std::string(KH_SOURCE_DIR) + "/game/levels"});
    kh::Game game;
    library.attachTo(game);
    library.loadText(game, text, "fuzz.scene");
    game.frame(1.0f / 60);
    return 0;
}
