#pragma once
// A game wired like the program over the door tests' levels (tests/door/data/levels) and the
// real furniture template and sounds (data/), driven by playscripts.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "app/engine_setup.h"
#include "app/options.h"
#include "engine/backend/headless/playscript.h"
#include "engine/core/core.h"

namespace kh::door_test {

class LevelTest : public ::testing::Test {
protected:
    LevelTest();
    Game& game() { return setup->game(); }
    void frames(int n);
    /// Loads a level scene of the test data and runs its first frames.
    void open(const std::string& scene);
    /// Builds scene text as the scene `sceneName` (for door variants).
    void openText(const std::string& sceneName, const std::string& text);
    /// Runs a playscript; a failed step fails the test.
    void play(const std::string& text);
    /// How many log lines contain `text`.
    int count(std::string_view text) const;
    /// The index of the first log line containing `text` (-1: none).
    int firstLine(std::string_view text) const;
    SceneObject* obj(const std::string& nameOrPath);
    int pref(const std::string& key);

    Options options;
    std::unique_ptr<EngineSetup> setup;
    Playscript::Checks checks;  // the program's, and `expect near A B`
};

}  // namespace kh::door_test
