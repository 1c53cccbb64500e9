// The frame loop through real components: lifecycle order, messages, delayed calls, clones.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/core.h"

namespace kh {

// Records every notice and by-name call it gets.
class Recorder : public Component {
public:
    // Shared by all instances, so recorders that the game builds itself, such as those in a clone,
    // write to the same list. While it is null, note() drops the line.
    static std::vector<std::string>* journal;
    std::string label = "r";
    int hits = 0;
    ObjectRef buddy;

    void ping() { note("ping"); }
    void hit(int n) { hits += n; note("hit " + std::to_string(n)); }
    void OnTouchDown(Vec2 p) { note("down " + std::to_string(int(p.x))); }

    // Lists what can be reached by name. hits and logUpdates are left out, so they are plain
    // members that the type information does not know.
    static void describe(TypeBuilder<Recorder>& t) {
        t.field("label", &Recorder::label);
        t.field("buddy", &Recorder::buddy);
        t.method("ping", &Recorder::ping);
        t.method("hit", &Recorder::hit);
        t.message("OnTouchDown", &Recorder::OnTouchDown);
    }

protected:
    void onCreate() override { note("create"); }
    void onEnable() override { note("enable"); }
    void onStart() override { note("start"); }
    void onUpdate() override {
        // Off by default, because tests that compare the whole journal after running frames would
        // otherwise get one extra line per frame.
        if (logUpdates) note("update");
    }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }

public:
    bool logUpdates = false;

private:
    void note(const std::string& what) {
        if (journal) journal->push_back(label + ":" + what);
    }
};
std::vector<std::string>* Recorder::journal = nullptr;
KH_COMPONENT(Recorder)

// A Recorder of its own class, to look for by either class.
class LoudRecorder : public Recorder {
public:
    static void describe(TypeBuilder<LoudRecorder>&) {}
};
KH_COMPONENT(LoudRecorder)

// A component with no per-frame notice of its own.
class Quiet : public Component {
public:
    static void describe(TypeBuilder<Quiet>&) {}
};
KH_COMPONENT(Quiet)

class GameTest : public ::testing::Test {
protected:
    void SetUp() override { Recorder::journal = &journal; }
    // Runs before the fixture's members are destroyed, so notices sent while game is torn down are
    // dropped instead of being recorded.
    void TearDown() override { Recorder::journal = nullptr; }
    Recorder* make(const char* name, const char* label, SceneObject* parent = nullptr) {
        auto* r = game.createObject(name, parent)->add<Recorder>();
        // The label is set after add() returns, so a notice sent inside add() carries the default
        // label "r". Tests that compare the whole journal clear it after calling this.
        r->label = label;
        return r;
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) game.frame(1.0f / 60);
    }
    std::vector<std::string> journal;
    Game game;
};

TEST_F(GameTest, BuiltTreeIsCreatedWholeBeforeAnyStart) {
    // Between beginBuild() and endBuild() no notice goes out, which is why labels set after add()
    // still show up in the create lines. endBuild() then sends create to the whole tree, parent
    // first, and after that enable to the whole tree. Start waits for the first frame.
    game.beginBuild();
    auto* a = game.createObject("a")->add<Recorder>();
    auto* b = game.createObject("b", &a->object())->add<Recorder>();
    a->label = "a";
    b->label = "b";
    EXPECT_TRUE(journal.empty());
    game.endBuild();
    EXPECT_EQ(journal, (std::vector<std::string>{"a:create", "b:create", "a:enable", "b:enable"}));
    journal.clear();
    frames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"a:start", "b:start"}));
}

TEST_F(GameTest, ActivationAndDestructionNotices) {
    auto* a = make("a", "a");
    auto* b = make("b", "b", &a->object());
    // b is switched off in its own right, so switching its parent off and on again does not change
    // its state and gives no b lines.
    b->object().setActive(false);
    journal.clear();
    a->object().setActive(false);
    EXPECT_EQ(journal, (std::vector<std::string>{"a:disable"}));  // b was inactive already
    journal.clear();
    a->object().setActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"a:enable"}));
    journal.clear();
    game.destroy(&a->object());
    EXPECT_TRUE(journal.empty()) << "destruction waits for the end of the frame";
    EXPECT_EQ(game.find("a"), nullptr) << "a destroyed object is no longer found";
    // Read the id before the frame runs: a is still valid here, but its object is gone once the
    // frame ends.
    ObjectId id = a->object().id();
    frames(1);
    EXPECT_EQ(game.resolve(id), nullptr);
    // b gets destroy without disable because it was already inactive. There is no "a:start"
    // either: an object marked for destruction before its first frame is not started in it.
    EXPECT_EQ(journal, (std::vector<std::string>{"a:disable", "a:destroy", "b:destroy"}));
}

TEST_F(GameTest, FindingComponentsFollowsEveryAdditionRemovalAndActivation) {
    // The lookups remember what they found, so each step below asks again after a change.
    auto names = [&](bool includeInactive) {
        std::vector<std::string> out;
        for (auto* r : game.findComponents<Recorder>(includeInactive)) out.push_back(r->label);
        return out;
    };
    auto* a = make("a", "a");
    // Asking while no LoudRecorder exists gives the lookup an empty answer to remember. The same
    // question after the add must not return that stale null.
    EXPECT_EQ(game.findComponent<LoudRecorder>(), nullptr);
    EXPECT_EQ(names(false), (std::vector<std::string>{"a"}));
    auto* loud = game.createObject("loud")->add<LoudRecorder>();
    loud->label = "loud";
    auto* b = make("b", "b");
    EXPECT_EQ(game.findComponent<LoudRecorder>(), loud);
    EXPECT_EQ(names(false), (std::vector<std::string>{"a", "loud", "b"})) << "a base class finds the derived one, in order";

    // An inactive object drops out of the default lookup but is still found when inactive ones are
    // asked for.
    loud->object().setActive(false);
    EXPECT_EQ(game.findComponent<LoudRecorder>(), nullptr);
    EXPECT_EQ(game.findComponent<LoudRecorder>(true), loud);
    EXPECT_EQ(names(false), (std::vector<std::string>{"a", "b"}));

    a->object().removeComponent(a);
    EXPECT_EQ(names(true), (std::vector<std::string>{"loud", "b"})) << "a removed component is gone at once";
    frames(1);
    EXPECT_EQ(names(true), (std::vector<std::string>{"loud", "b"}));
    game.destroy(&loud->object());
    frames(1);
    EXPECT_EQ(game.findComponent<LoudRecorder>(true), nullptr);
    // Adding after a destruction checks both changes together: loud stays gone and c comes after
    // b.
    make("c", "c");
    EXPECT_EQ(names(true), (std::vector<std::string>{"b", "c"}));
    // With several matches, the first in order is returned, here b and not c.
    EXPECT_EQ(game.findComponent<Recorder>(), b);
}

TEST_F(GameTest, EveryFrameNoticeReachesAClassThatInheritsIt) {
    // The frame's walks pass over classes that only have Component's empty notices.
    EXPECT_FALSE(typeOf<Quiet>().updates);
    EXPECT_FALSE(typeOf<Quiet>().stepsPhysics);
    EXPECT_TRUE(typeOf<Recorder>().updates);
    EXPECT_TRUE(typeOf<LoudRecorder>().updates) << "an onUpdate of a base class counts";
    auto* loud = game.createObject("loud")->add<LoudRecorder>();
    loud->label = "loud";
    loud->logUpdates = true;
    game.createObject("quiet")->add<Quiet>();
    frames(3);
    // Counts one exact line instead of comparing the journal, which also holds the create, enable
    // and start lines.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "loud:update"), 3) << "every frame, its first included";
    loud->object().removeComponent(loud);
    frames(2);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "loud:update"), 3) << "a removed component is walked no more";
}

TEST_F(GameTest, MessagesReachEnabledComponentsOnly) {
    auto* a = make("a", "a");
    auto* a2 = a->object().add<Recorder>();
    a2->label = "a2";
    // Both recorders sit on the same object, so the message below could reach two handlers. The
    // disabled one is skipped and the returned count is 1.
    a2->setEnabled(false);
    journal.clear();
    EXPECT_EQ(a->object().sendMessage("OnTouchDown", Vec2{12, 5}), 1);
    // A name that no component handles is not an error: the count is 0 and nothing is recorded.
    EXPECT_EQ(a->object().sendMessage("NoSuchMessage"), 0);
    EXPECT_EQ(journal, (std::vector<std::string>{"a:down 12"}));
}

TEST_F(GameTest, DelayedCallsFollowGameTimeAndCancel) {
    auto* a = make("a", "a");
    // Gets the start notice out of the way, so that after the clear the journal holds nothing but
    // delayed calls.
    frames(1);
    journal.clear();
    EXPECT_FALSE(game.nextScheduledTime().has_value());
    const double start = game.clock().time();
    // The later call is queued first, so the earliest time has to be found by comparing times, not
    // by taking the first entry.
    a->invoke("ping", 1.0f);
    a->invoke("ping", 0.5f);
    ASSERT_TRUE(game.nextScheduledTime().has_value());
    EXPECT_NEAR(*game.nextScheduledTime(), start + 0.5, 1e-6) << "the earliest, whatever the order";
    a->invoke("hit", 0.1f);  // a method with an argument cannot be invoked by time: logged, skipped
    frames(31);              // 0.516 s
    // 31 frames of 1/60 s make about 0.517 s: past the ping at 0.5, short of the one at 1.0. The
    // call to hit was due at 0.1 but left no line.
    EXPECT_EQ(journal, (std::vector<std::string>{"a:ping"}));
    EXPECT_NEAR(*game.nextScheduledTime(), start + 1.0, 1e-6);
    EXPECT_TRUE(game.log().contains("Invoke: Recorder has no method hit") == false);
    game.clock().setTimeScale(0);
    // 120 frames would be 2 s at normal speed, well past the ping still due at start + 1.0, yet
    // game time stands still.
    frames(120);
    EXPECT_EQ(journal.size(), 1u) << "nothing runs while the time scale is 0";
    game.clock().setTimeScale(1);
    // Cancelled before time moves on. The 60 frames that follow add 1 s, taking game time from
    // about 0.517 to 1.517 past start, beyond the moment the ping was due.
    a->cancelInvoke("ping");
    frames(60);
    EXPECT_EQ(journal.size(), 1u);
    a->invokeRepeating("ping", 0.1f, 0.1f);
    // About 0.517 s holds repeats at 0.1, 0.2, 0.3, 0.4 and 0.5. With the one line already there
    // that makes about six, so the check for at least four leaves room for rounding.
    frames(31);
    // Without a name it cancels every pending call of this component, the repeating one included.
    a->cancelInvoke();
    size_t n = journal.size();
    EXPECT_GE(n, 4u);
    frames(30);
    EXPECT_EQ(journal.size(), n);
}

TEST_F(GameTest, CloneIsNamedAndRemapsInnerReferences) {
    auto* root = make("box", "root");
    auto* inner = make("lid", "lid", &root->object());
    // One reference points inside the cloned tree and the other, set below, outside it, so a
    // single clone shows both rules.
    root->buddy = ObjectRef(&inner->object());
    auto* outside = make("table", "table");
    inner->buddy = ObjectRef(&outside->object());
    SceneObject* copy = game.clone(root->object());
    EXPECT_EQ(copy->name(), "box(Clone)");
    auto* copyRoot = copy->get<Recorder>();
    ASSERT_NE(copyRoot, nullptr);
    EXPECT_EQ(copyRoot->buddy.get(), copy->child("lid")) << "inside the copy: points at the copy";
    EXPECT_EQ(copy->child("lid")->get<Recorder>()->buddy.get(), &outside->object()) << "outside: unchanged";
    EXPECT_EQ(copyRoot->label, "root");
}

TEST_F(GameTest, WorldTransformFollowsParents) {
    SceneObject* p = game.createObject("p");
    SceneObject* c = game.createObject("c", p);
    p->setLocalPosition({1, 2, 0});
    p->setLocalRotation({0, 0, 90});
    p->setLocalScale({2, 2, 1});
    c->setLocalPosition({1, 0, 0});
    // The child's (1, 0, 0) is scaled by 2 to (2, 0, 0), turned 90 degrees about z to (0, 2, 0),
    // then moved by (1, 2, 0) to (1, 4, 0).
    Vec3 w = c->position();
    EXPECT_NEAR(w.x, 1, 1e-5);
    EXPECT_NEAR(w.y, 4, 1e-5);
    // Takes a world position, so the parent's transform has to be undone to get the local one:
    // (-1, -2) turned back is (-2, 1), and halved is (-1, 0.5).
    c->setPosition({0, 0, 0});
    EXPECT_NEAR(c->position().x, 0, 1e-5);
    EXPECT_NEAR(c->position().y, 0, 1e-5);
    EXPECT_NEAR(c->rotation().z, 90, 1e-4);
    // Detaching keeps the world placement: the scale of 2 that came from the parent is now the
    // object's own.
    c->setParent(nullptr);
    EXPECT_NEAR(c->position().y, 0, 1e-5);
    EXPECT_NEAR(c->lossyScale().x, 2, 1e-5);
}

// A message handler that replaces a method of the same name (a derived class over its base's)
// marks that entry, not whichever was bound last.
TEST(TypeBuilderTest, MessageMarksTheEntryItReplaces) {
    TypeInfo info;
    TypeBuilder<Recorder> t(info);
    // ping takes no argument, so the Vec2 kind checked below shows that the handler itself was
    // replaced, not just flagged. hit is bound last, so marking the latest entry would flag the
    // wrong one.
    t.method("OnTouchDown", &Recorder::ping).method("hit", &Recorder::hit);
    t.message("OnTouchDown", &Recorder::OnTouchDown);
    ASSERT_EQ(info.methods.size(), 2u);
    EXPECT_EQ(info.methods[0].name, "OnTouchDown");
    EXPECT_TRUE(info.methods[0].isMessage);
    EXPECT_EQ(info.methods[0].argKind, ArgKind::Vec2);
    EXPECT_FALSE(info.methods[1].isMessage);
}

}  // namespace kh
