// The level kit turns a level author's mistakes into failures: a delayed call to a method the
// class does not bind, a required reference the scene leaves unset. Bindings are inherited, and
// random streams do not disturb each other.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "app/engine_setup.h"
#include "app/level_folders.h"
#include "engine/backend/headless/playscript.h"
#include "engine/core/core.h"

namespace kh {

// A component with its mistakes built in: its schedule methods make one correct delayed call and
// two faulty ones, and its reference must be set by the scene.
class KitProbe : public Component {
public:
    ObjectRef partner;
    int steps = 0;

    void step() { ++steps; }
    // Deliberately left out of describe(), so a pointer to it compiles but matches no binding.
    void unbound() {}
    void scheduleByPointer() { invoke(&KitProbe::step, 0.1f); }
    // A name given as text is not checked by the compiler, so this mistake can show itself only
    // when the call is made.
    void scheduleMisspelt() { invoke("stpe", 0.1f); }
    void scheduleUnbound() { invoke(&KitProbe::unbound, 0.1f); }

    static void describe(TypeBuilder<KitProbe>& t) {
        // A scene that gives this component without a partner gets a fault from validateAll().
        t.field("partner", &KitProbe::partner).required();
        t.method("step", &KitProbe::step)
            .method("scheduleByPointer", &KitProbe::scheduleByPointer)
            .method("scheduleMisspelt", &KitProbe::scheduleMisspelt)
            .method("scheduleUnbound", &KitProbe::scheduleUnbound);
        // State can be read by a playscript's "expect field", but a scene that tries to set it
        // gets a fault.
        t.state("steps", &KitProbe::steps);
    }
};
KH_COMPONENT(KitProbe)

// A derived class lists only what it adds.
class KitProbeChild : public KitProbe {
public:
    bool extra = false;
    static void describe(TypeBuilder<KitProbeChild>& t) {
        // Brings in the parent's fields and methods together with their marks, so partner is
        // required here as well.
        t.inherit<KitProbe>();
        t.field("extra", &KitProbeChild::extra);
    }
};
KH_COMPONENT(KitProbeChild)

namespace {

namespace fs = std::filesystem;

// A scratch data folder with one scene, so --validate's own path reads a real file.
struct ScratchContent {
    // The process id keeps test programs running side by side apart. Within one process the name
    // is the same for every instance, so two of them must not be alive at once.
    fs::path root = fs::temp_directory_path() / ("kh_kit_" + std::to_string(::getpid()));
    // The folders come first because an output stream does not create them. The temporary stream
    // closes at the end of its statement, so the scene is fully written before a test reads it.
    ScratchContent(const std::string& sceneText) {
        fs::create_directories(root / "data" / "scenes");
        fs::create_directories(root / "levels");
        std::ofstream(root / "data" / "scenes" / "Probe.scene") << sceneText;
    }
    ~ScratchContent() { fs::remove_all(root); }
    ContentPaths paths() const { return {root / "data", root / "levels"}; }
};

// Parses and runs a script. One that does not parse fails the test here and returns code 2 instead
// of running a null script, which keeps it apart from the code 1 that the mistakes below expect.
Playscript::Result play(Game& game, const std::string& text) {
    std::vector<std::string> errors;
    auto script = Playscript::parse(text, "kit.play", errors);
    EXPECT_TRUE(script) << (errors.empty() ? "" : errors[0]);
    return script ? script->run(game) : Playscript::Result{2, "parse"};
}

// The two objects name each other as partner, since the child class inherits the required field.
const char* kGoodScene = R"(
object "a" { KitProbe { partner "b" } }
object "b" { KitProbeChild { partner "a"; extra true } }
)";

}  // namespace

TEST(LevelKit, DelayedCallsByPointerRunAndMistakesFailThePlayscript) {
    // Declared before the setup so that it is destroyed after it: the folder stays on disk for as
    // long as the engine lives.
    ScratchContent content(kGoodScene);
    Options options;
    EngineSetup setup(options, true, content.paths());
    Game& game = setup.game();
    ASSERT_TRUE(game.loadSceneNow("Probe"));

    // The call is due after 0.1 s and the wait is 0.2 s, which leaves a margin of several frames.
    // One step shows that the call ran and did not repeat.
    auto ok = play(game, "call a scheduleByPointer\nwait 0.2\nexpect field a steps 1\n");
    EXPECT_TRUE(ok.ok()) << ok.message;

    struct Case {
        const char* method;
        const char* logged;
    } cases[] = {
        {"scheduleMisspelt", "Invoke: KitProbe has no method stpe"},
        {"scheduleUnbound", "Invoke: KitProbe binds no method for that member pointer"},
    };
    for (const auto& c : cases) {
        // Emptied so that the first mistake's log line cannot be taken for the second one's.
        game.log().clearHistory();
        auto r = play(game, std::string("call a ") + c.method + "\nwait 0.2\n");
        EXPECT_EQ(r.exitCode, 1) << c.method;
        EXPECT_NE(r.message.find(c.logged), std::string::npos) << r.message;
        EXPECT_EQ(game.scheduledCount(), 0u) << "nothing is scheduled for a name that is not bound";
    }
}

TEST(LevelKit, AnUnsetRequiredReferenceIsAValidateFaultWithFileAndLine) {
    ScratchContent content("object \"a\" {\n  KitProbe { }\n}\n");
    SceneLibrary library(content.paths());
    auto faults = library.validateAll();
    // An assertion that stops the test, because faults[0] is read next.
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_NE(faults[0].find("Probe.scene:2: object \"a\", component KitProbe, field \"partner\": a required reference "
                             "is not set"),
              std::string::npos)
        << faults[0];
}

TEST(LevelKit, ALevelFolderIsACheckedUnit) {
    ScratchContent content("object \"a\" { }\n");
    // Creates the parent folder first, since the scratch folder starts without data/text and
    // without the level folders.
    auto write = [&](const fs::path& file, const std::string& text) {
        fs::create_directories(file.parent_path());
        std::ofstream(file) << text;
    };
    // Level073 is level id 1: a scene, a solving script that never opens the door and names the
    // wrong level id, an English hint only. Level200 is no level name; Level099 has no scene.
    write(content.root / "levels/Level073/Level073.scene", "");
    write(content.root / "levels/Level073/Level073.play", "scene Level073\n# expect door open\nexpect pref level002.state 2\n");
    // This script does expect the door open, so Level099 is at fault only for its scene and its
    // hints.
    write(content.root / "levels/Level099/Level099.play", "expect door open\n");
    fs::create_directories(content.root / "levels/Level200");
    write(content.root / "data/text/HelpEn.json", R"({"items": [{"key": "1", "value": "Look."}]})");
    write(content.root / "data/text/HelpRu.json", R"({"items": []})");

    auto faults = checkLevelFolders(content.paths());
    // Looks for the text in any of the faults, so the test does not depend on their order.
    auto has = [&](const std::string& text) {
        return std::any_of(faults.begin(), faults.end(), [&](auto& f) { return f.find(text) != std::string::npos; });
    };
    EXPECT_TRUE(has("Level073.play: the solving playscript never expects the door open"));
    EXPECT_TRUE(has("Level073.play:3: Level073 is level id 1 of the play order, not 2"));
    EXPECT_TRUE(has("Level073: no Russian hint (HelpRu.json) for level id 1"));
    EXPECT_FALSE(has("no English hint (HelpEn.json) for level id 1"));
    EXPECT_TRUE(has("Level099: no scene Level099.scene"));
    EXPECT_TRUE(has("Level200: a level folder is named Level001 to Level100"));
    // Three for Level073 (door, id, Russian hint), three for Level099 (scene and two hints) and
    // one for Level200.
    EXPECT_EQ(faults.size(), 7u);  // and Level099's two missing hints
}

TEST(LevelKit, DerivedClassesInheritBindingsAndStateIsNotSceneData) {
    const TypeInfo& child = typeOf<KitProbeChild>();
    EXPECT_TRUE(child.field("partner") && child.field("partner")->required);
    EXPECT_TRUE(child.field("extra"));
    EXPECT_TRUE(child.method("scheduleByPointer"));

    Game game;
    // Empty paths are enough, because loadText takes the scene as text.
    SceneLibrary library(ContentPaths{});
    // The object names itself as partner, which satisfies the required reference and leaves the
    // line for steps as the one fault.
    auto faults = library.loadText(game, "object \"a\" { KitProbe { partner \"a\"; steps 3 } }\n", "state.scene");
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_NE(faults[0].find("state.scene:1"), std::string::npos) << faults[0];
    EXPECT_NE(faults[0].find("scene data cannot set it"), std::string::npos) << faults[0];
}

TEST(LevelKit, RandomStreamsAreSeededPerSceneAndDoNotDisturbEachOther) {
    // Builds a new game for each call, draws from the particle stream a given number of times,
    // then takes one number from the aim stream.
    auto aimAfterSparks = [](int sparks, const std::string& scene) {
        Game game;
        game.setActiveSceneName(scene);
        for (int i = 0; i < sparks; ++i) game.random("particles").value();
        // A range of a million makes it very unlikely that two different seeds meet on the same
        // number by chance.
        return game.random("Level001Aim").range(0, 1000000);
    };
    // One particle draw more or less must not move the aim. If both names shared one stream, the
    // second call would return the number after the first call's.
    EXPECT_EQ(aimAfterSparks(8, "Level001"), aimAfterSparks(9, "Level001"));
    EXPECT_NE(aimAfterSparks(0, "Level001"), aimAfterSparks(0, "Level002"));

    // The distributions are our own: the same seed gives the same numbers on every library.
    Random r(42);
    int histogram[4] = {0, 0, 0, 0};
    // The upper bound is exclusive: a 4 would index past the end of the histogram.
    for (int i = 0; i < 4000; ++i) ++histogram[r.range(0, 4)];
    // An even spread gives about 1000 for each value, and 850 leaves room for chance. The seed is
    // fixed, so the outcome is the same on every run.
    for (int h : histogram) EXPECT_GT(h, 850);
    Random a(7), b(7);
    // Compared for exact equality, since equal seeds must give the same bits and not just close
    // values.
    for (int i = 0; i < 100; ++i) EXPECT_EQ(a.range(-3.0f, 3.0f), b.range(-3.0f, 3.0f));
}

}  // namespace kh
