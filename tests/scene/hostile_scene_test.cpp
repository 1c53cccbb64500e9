// Hostile or careless scene data: every fault is named with its file and line, nothing grows
// without bound, and what the run time would only log is caught when the scene is loaded.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/anim/animator.h"
#include "engine/core/core.h"
#include "engine/physics/box_collider.h"
#include "engine/scene/scene_library.h"

namespace kh {
namespace {

namespace fs = std::filesystem;

std::string firstFault(const std::string& text) {
    Game game;
    SceneLibrary lib(ContentPaths{});
    auto errors = lib.loadText(game, text, "hostile.scene");
    return errors.empty() ? std::string() : errors[0];
}

TEST(HostileScene, RefusedWithFileAndLine) {
    std::string points;
    for (int i = 0; i < 1100; ++i) points += "[" + std::to_string(i) + " 0] ";
    struct Case {
        std::string text;
        std::string expected;
    } cases[] = {
        {"object \"a\" {\n  position nan 0\n}", "hostile.scene:2: \"nan\" is not a finite number"},
        {"object \"a\" { scale inf }", "\"inf\" is not a finite number"},
        {"object \"a\" { position 1e12 0 }", "\"1e12\" is not a finite number"},
        {"object \"a\" {\n  BoxCollider {\n    size 1 1\n    size 2 2\n  }\n}",
         "hostile.scene:4: object \"a\", component BoxCollider, field \"size\": is set twice in this block (first on line 3)"},
        {"object \"a\" { PolygonCollider { points [ " + points + "] } }", "a list holds at most 1024 elements, not 1100"},
        {std::string("object \"a\x01\" { Nope { } }"), "object \"a\\x01\": unknown component class \"Nope\""},
        {std::string("object \"a\" { ") + '\0' + " }", "hostile.scene:1: unexpected character '\\x00'"},
    };
    for (const auto& c : cases) {
        const std::string fault = firstFault(c.text);
        EXPECT_NE(fault.find(c.expected), std::string::npos) << c.text.substr(0, 80) << "\n gave: " << fault;
        EXPECT_EQ(fault.find('\0'), std::string::npos);
    }
}

// What the run time would only log (or quietly replace) is an error when the scene loads, so
// --validate lists it and a playscript fails; the scene itself still builds.
TEST(HostileScene, DataTheRunTimeCannotUseIsAnErrorAtLoad) {
    struct Case {
        const char* text;
        const char* expected;
    } cases[] = {
        {"object \"a\" {\n  Animator { states { state \"idle\" } defaultState \"walk\" }\n}",
         "hostile.scene:2: object \"a\", component Animator: the default state \"walk\" is not among the states"},
        {"object \"a\" { Animator { states { state \"idle\" \"wave\" } } }",
         "state \"idle\" plays clip \"wave\", which is not among the clips"},
        {"object \"a\" { Animator { states { state \"idle\"; state \"idle\" } } }", "two states are named \"idle\""},
        {"object \"a\" { Animator { states { state \"idle\" } transitions { transition \"idle\" \"run\" trigger \"go\" } } }",
         "a transition goes to \"run\", which is not among the states"},
        {"object \"a\" { BoxCollider { size 0 1 } }", "a box collider needs a width and a height above 0"},
        {"object \"a\" { CircleCollider { radius -1 } }", "a circle collider needs a radius above 0"},
        {"object \"a\" { PolygonCollider { points [ [0 0] [1 1] [2 2] ] } }", "the polygon collider's points enclose no area"},
        {"object \"a\" { PolygonCollider { points [ [0 0] [1 1] ] } }", "needs at least 3 points"},
    };
    for (const auto& c : cases) {
        Game game;
        SceneLibrary lib(ContentPaths{});
        auto errors = lib.loadText(game, c.text, "hostile.scene");
        EXPECT_TRUE(errors.empty()) << c.text << ": " << errors[0];
        ASSERT_EQ(game.log().errors().size(), 1u) << c.text;
        EXPECT_NE(game.log().errors()[0].find(c.expected), std::string::npos) << game.log().errors()[0];
    }
}

// A chain of templates each instancing the next four times would build 4^10 objects: the load
// stops at its budget with one fault, builds nothing, and the game goes on.
TEST(HostileScene, AFanOutOfTemplatesStopsAtTheBudget) {
    const fs::path root = fs::temp_directory_path() / ("kh_fanout_" + std::to_string(::getpid()));
    fs::create_directories(root / "data" / "templates");
    fs::create_directories(root / "data" / "scenes");
    for (int i = 0; i < 10; ++i) {
        std::ofstream t(root / "data" / "templates" / ("T" + std::to_string(i) + ".scene"));
        t << "object \"T" << i << "\" {\n";
        for (int k = 0; k < 4; ++k) t << "  instance \"T" << i + 1 << "\" \"c" << k << "\" { }\n";
        t << "}\n";
    }
    std::ofstream(root / "data" / "templates" / "T10.scene") << "object \"T10\" { }\n";
    std::ofstream(root / "data" / "scenes" / "Fan.scene") << "instance \"T0\" { }\n";

    SceneLibrary lib(ContentPaths{root / "data", root / "levels"});
    Game game;
    lib.attachTo(game);
    EXPECT_FALSE(game.loadSceneNow("Fan"));
    EXPECT_TRUE(game.log().contains("would build more than 20000 objects"));
    game.frame(1.0f / 60);
    EXPECT_TRUE(game.roots().empty());
    auto faults = lib.validateAll();
    EXPECT_FALSE(faults.empty());
    fs::remove_all(root);
}

}  // namespace
}  // namespace kh
