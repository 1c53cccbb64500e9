// Every input the fuzzers keep (seeds, and each crash they ever found) replays here on every
// build, so a mended crash stays mended.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/core.h"
#include "engine/device/json_reader.h"
#include "engine/device/pref_store.h"
#include "engine/scene/scene_library.h"
#include "engine/scene/scene_text.h"

namespace kh {

namespace {
// Replays stored fuzz inputs through the scene loader, the preference reader and the strict JSON
// reader. `corpus` returns the exact bytes of each entry in one folder, in no fixed order, and the
// tests first assert that it returned something, because a loop over no inputs would pass.
std::vector<std::string> corpus(const char* name) {
    std::vector<std::string> texts;
    std::filesystem::path dir = std::filesystem::path(KH_SOURCE_DIR) / "fuzz" / "corpus" / name;
    for (auto& entry : std::filesystem::directory_iterator(dir)) {
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream ss;
        ss << in.rdbuf();
        texts.push_back(ss.str());
    }
    return texts;
}
}  // namespace

TEST(FuzzCorpus, SceneInputsLoadOrFailCleanly) {
    SceneLibrary lib(ContentPaths{std::string(KH_SOURCE_DIR) + "/data", std::string(KH_SOURCE_DIR) + "/game/levels"});
    for (const char* name : {"scene_text", "scene_build"}) {
        auto inputs = corpus(name);
        ASSERT_FALSE(inputs.empty()) << name;
        for (const auto& text : inputs) {
            Game game;
            lib.attachTo(game);
            // The returned faults are ignored on purpose: an input may load or be refused, as long
            // as the game can still run a frame afterwards.
            lib.loadText(game, text, "corpus.scene");
            game.frame(1.0f / 60);
        }
    }
}

TEST(FuzzCorpus, PreferenceInputsKeepOnlyUsableKeys) {
    auto inputs = corpus("prefs");
    ASSERT_FALSE(inputs.empty());
    for (const auto& text : inputs) {
        std::vector<std::string> dropped;
        // A text that yields no keys passes too; only a kept key has to be valid.
        for (const auto& [key, value] : PrefStore::readText(text, dropped)) EXPECT_TRUE(PrefStore::isValidKey(key));
    }
}

TEST(FuzzCorpus, JsonInputsReadOrFailCleanly) {
    auto inputs = corpus("json_reader");
    ASSERT_FALSE(inputs.empty());
    for (const auto& text : inputs) {
        JsonResult r = readJsonStrict(text);
        // A refusal without a message counts as a failure.
        EXPECT_TRUE(r.ok() || !r.error.empty());
    }
}

}  // namespace kh
