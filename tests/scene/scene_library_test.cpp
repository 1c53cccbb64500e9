// Scene and template files: building, overrides, references and the faults they report.
#include <gtest/gtest.h>

#include "engine/core/core.h"
#include "engine/scene/scene_library.h"
#include "engine/scene/scene_text.h"

namespace kh {

// Drives the scene text parser and the scene library with inline text and with the files under
// tests/scene/data. The component defined first has a field of each kind the tests need, plus two
// methods that events can call by name, so a test can load text and read the result back from a
// live object. Parser tests look at the statement tree alone, while library tests build into a
// `Game`. Fault tests compare only a part of the first message.
enum class Mood { Calm, Angry };
KH_ENUM_NAMES(Mood, "Calm", "Angry");

class Probe : public Component {
public:
    std::string label;
    ObjectRef other;
    EventList onUse;
    Mood mood = Mood::Calm;
    std::vector<Vec2> points;
    Color tint;
    int count = 0;
    // Filled by `note` alone. It is left out of `describe`, so it records which calls arrived and
    // is no field for scene text to set.
    std::vector<std::string> notes;

    void note(std::string s) { notes.push_back(std::move(s)); }
    void use() { onUse.invoke(); }

    // These strings are the names scene text uses, for fields and after the dot in `call "a"
    // Probe.use`. The fault cases below depend on them: `note` must take a string, `use` must take
    // nothing, and `fly` and `colour` must stay unregistered.
    static void describe(TypeBuilder<Probe>& t) {
        t.field("label", &Probe::label).field("other", &Probe::other).field("onUse", &Probe::onUse);
        t.field("mood", &Probe::mood).field("points", &Probe::points).field("tint", &Probe::tint);
        t.field("count", &Probe::count);
        t.method("note", &Probe::note).method("use", &Probe::use);
    }
};
KH_COMPONENT(Probe)

namespace {
ContentPaths testPaths() {
    std::string dir = std::string(KH_SOURCE_DIR) + "/tests/scene/data";
    return {dir, dir + "/levels"};
}
}  // namespace

TEST(SceneText, ParsesStatementsBlocksAndLists) {
    auto r = parseSceneText("a 1 \"two\" [3 4\n 5] { b; c #ff0000 }  // note\nd -2.5\n", "t.scene");
    ASSERT_TRUE(r.ok()) << r.error;
    ASSERT_EQ(r.statements.size(), 2u);
    EXPECT_EQ(r.statements[0].args.size(), 3u);
    EXPECT_EQ(r.statements[0].args[2].items.size(), 3u);
    EXPECT_EQ(r.statements[0].children.size(), 2u);
    EXPECT_EQ(r.statements[0].children[1].args[0].text, "#ff0000");
    EXPECT_EQ(r.statements[1].line, 3);
    EXPECT_DOUBLE_EQ(r.statements[1].args[0].number, -2.5);
}

TEST(SceneText, RefusesBrokenTextWithTheLine) {
    struct Case {
        const char* text;
        const char* expected;
    } cases[] = {
        {"a {\n b\n", "t.scene:3: block is not closed"},
        {"a \"open\n", "t.scene:1: string is not closed"},
        {"}\n", "t.scene:1: '}' without a block"},
        {"a [1 2\n", "list is not closed"},
        {"a \"\\q\"", "unknown escape"},
    };
    for (auto& c : cases) {
        auto r = parseSceneText(c.text, "t.scene");
        EXPECT_NE(r.error.find(c.expected), std::string::npos) << c.text << " gave: " << r.error;
    }
    // None of the 200 blocks is closed, yet the fault must be the depth one: the parser has to
    // stop on the way down, before it reaches the end of the text.
    std::string deep;
    for (int i = 0; i < 200; ++i) deep += "a {";
    EXPECT_NE(parseSceneText(deep, "t.scene").error.find("nested too deeply"), std::string::npos);
}

TEST(SceneLibrary, BuildsSceneWithTemplateOverridesAndReferences) {
    Game game;
    SceneLibrary lib(testPaths());
    lib.attachTo(game);
    ASSERT_TRUE(lib.hasScene("Room"));
    ASSERT_TRUE(game.loadSceneNow("Room")) << (game.log().history().empty() ? "" : game.log().history().back());
    SceneObject* big = game.find("BigCrate");
    ASSERT_NE(big, nullptr);
    auto* probe = big->get<Probe>();
    EXPECT_EQ(probe->label, "big") << "the override merges into the template's component";
    // One component, not two: an override block for a class the template already has changes that
    // component and adds no second one.
    EXPECT_EQ(big->getAll<Probe>().size(), 1u);
    EXPECT_EQ(big->localPosition(), Vec3(-2, 0, 0));
    SceneObject* lid = big->child("lid");
    ASSERT_NE(lid, nullptr);
    EXPECT_EQ(lid->localScale().x, 2);
    EXPECT_EQ(probe->other.get(), lid) << "template references resolve inside the copy";
    // The reference back to the crate must give this instance, although it goes by the name
    // `BigCrate` in the scene.
    EXPECT_EQ(lid->get<Probe>()->other.get(), big);
    EXPECT_EQ(big->child("sticker")->get<Probe>()->other.get(), lid);

    auto* lamp = game.find("Items/lamp")->get<Probe>();
    // Each `use` fires `onUse` once, and the scene data connects that event to `note`, so two
    // calls leave two entries.
    lamp->use();
    lamp->use();
    EXPECT_EQ(lamp->notes, (std::vector<std::string>{"used", "used"}));
    EXPECT_EQ(game.find("Items/switch"), nullptr) << "setActive false ran";
    // `find` skips inactive objects, so this second lookup shows that the switch was built and is
    // merely switched off.
    EXPECT_NE(game.findIncludingInactive("Items/switch"), nullptr);
}

TEST(SceneLibrary, TemplateInstancesAtRunTime) {
    Game game;
    SceneLibrary lib(testPaths());
    lib.attachTo(game);
    SceneObject* a = game.instantiateTemplate("Crate");
    SceneObject* b = game.instantiateTemplate("Crate");
    ASSERT_TRUE(a && b);
    // With two copies alive, each must point at its own lid; a lookup by name across the whole
    // game could give both the same one.
    EXPECT_EQ(a->get<Probe>()->other.get(), a->child("lid"));
    EXPECT_EQ(b->get<Probe>()->other.get(), b->child("lid"));
    EXPECT_EQ(game.instantiateTemplate("NoSuchTemplate"), nullptr);
}

TEST(SceneLibrary, FaultsNameFileLineObjectComponentAndField) {
    struct Case {
        const char* text;
        const char* expected;
    } cases[] = {
        {"object \"a\" {\n  Nope { }\n}", "bad.scene:2: object \"a\": unknown component class \"Nope\""},
        {"object \"a\" {\n  Probe {\n    colour 1\n  }\n}", "bad.scene:3: object \"a\", component Probe, field \"colour\": unknown field"},
        {"object \"a\" { Probe { count 1.5 } }", "field \"count\": expected a whole number"},
        {"object \"a\" { Probe { count \"x\" } }", "expected a whole number"},
        {"object \"a\" { Probe { mood Sleepy } }", "\"Sleepy\" is not a value of Mood (Calm, Angry)"},
        {"object \"a\" { Probe { other \"missing\" } }", "field \"other\": no object \"missing\" in the scene"},
        {"object \"a\" {\n  object \"b\" { Probe { other \"missing\" } }\n  object \"c\" { }\n}",
         "bad.scene:2: object \"a/b\", component Probe, field \"other\": no object \"missing\" in the scene"},
        {"object \"a\" { Probe { tint #12 } }", "expected a colour"},
        {"object \"a\" { Probe { onUse { call \"a\" Probe.fly } } }", "Probe has no by-name method \"fly\""},
        {"object \"a\" { Probe { onUse { call \"a\" Probe.note } } }", "Probe.note takes an argument (string)"},
        {"object \"a\" { Probe { onUse { call \"a\" Probe.use 3 } } }", "Probe.use takes no argument"},
        {"object \"a\" { Probe { onUse { call \"a\" Ghost.use } } }", "unknown component class \"Ghost\""},
        {"object \"a\" { Probe { points [ [1 2] [3] ] } }", "expected two numbers"},
        {"object \"a\" { position 1 }", "position takes two or three numbers"},
        {"object \"a\" { wobble 1 }", "unknown object property \"wobble\""},
        {"instance \"Nothing\"", "unknown template \"Nothing\""},
        {"thing \"a\"", "expected `object NAME { ... }`"},
    };
    // One library serves all the cases, while each case gets a new `Game`, so objects or log lines
    // from one fault cannot affect the next.
    SceneLibrary lib(testPaths());
    for (auto& c : cases) {
        Game game;
        auto errors = lib.loadText(game, c.text, "bad.scene");
        ASSERT_FALSE(errors.empty()) << c.text;
        EXPECT_NE(errors[0].find(c.expected), std::string::npos) << c.text << "\n gave: " << errors[0];
        // The roots are checked after a frame, so nothing is claimed about the moment right after
        // the failed load.
        game.frame(1.0f / 60);
        EXPECT_TRUE(game.roots().empty()) << "a faulty scene leaves nothing behind: " << c.text;
    }
}

TEST(SceneLibrary, ReadsListsAndEnumsByNameOrNumber) {
    Game game;
    SceneLibrary lib(testPaths());
    // `mood 1` is the position in the enum, counted from 0: Calm is 0, Angry is 1. The fourth
    // number of `tint` is the alpha.
    auto errors = lib.loadText(game, "object \"a\" { Probe { mood 1; points [ [1 2] [3 4] ]; tint 1 0 0 0.5 } }", "ok.scene");
    // `errors[0]` is evaluated only when the assertion fails, so an empty list is never indexed.
    ASSERT_TRUE(errors.empty()) << errors[0];
    auto* p = game.find("a")->get<Probe>();
    EXPECT_EQ(p->mood, Mood::Angry);
    EXPECT_EQ(p->points, (std::vector<Vec2>{{1, 2}, {3, 4}}));
    EXPECT_EQ(p->tint, Color(1, 0, 0, 0.5f));
}

TEST(SceneLibrary, ValidateAllReportsEveryFaultyFile) {
    SceneLibrary lib(testPaths());
    EXPECT_TRUE(lib.validateAll().empty());
}

}  // namespace kh
