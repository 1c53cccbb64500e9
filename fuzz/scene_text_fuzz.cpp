// Feeds arbitrary bytes to the scene text parser and, when it parses, to the scene builder.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/core.h"
#include "engine/scene/scene_library.h"
#include "engine/scene/scene_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    auto parsed = kh::parseSceneText(text, "fuzz.scene");
    if (!parsed.ok()) return 0;
    static kh::SceneLibrary library(kh::ContentPaths{std::string(KH_SOURCE_DIR) + "/data",
                                                      std::string(KH_SOURCE_DIR) + "/game/levels"});
    kh::Game game;
    library.loadText(game, text, "fuzz.scene");
    game.frame(1.0f / 60);
    return 0;
}
