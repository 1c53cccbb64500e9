// Feeds arbitrary bytes to the scene text parser.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/scene/scene_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    auto parsed = kh::parseSceneText(text, "fuzz.scene");
    (void)parsed;
    return 0;
}
