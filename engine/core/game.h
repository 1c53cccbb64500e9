#pragma once
// The running game: every scene object, the clock, delayed calls, the frame loop, scene
// changes and the engine subsystems. Several games may exist (tests start fresh ones); the
// one whose frame runs is Game::current(), and the managers' Instance() look there.
#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/object_id.h"
#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/core/subsystem.h"

namespace kh {

class Game {
public:
    Game();
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    /// The game being run (the latest made current, or the latest created).
    static Game* current();
    void makeCurrent();

    Log& log() { return log_; }
    Clock& clock() { return clock_; }
    const Clock& clock() const { return clock_; }
    /// The random stream `stream` (name it after its user: "Level001Aim", "particles"), seeded
    /// from the active scene's name, the stream's name and the run seed when first used after a
    /// scene load. Fixed run seed in headless runs; the window seeds from the clock unless told.
    Random& random(std::string_view stream);
    void setRandomSeed(uint64_t seed) {
        randomSeed_ = seed;
        randomStreams_.clear();
    }
    uint64_t randomSeed() const { return randomSeed_; }

    // ---- objects ----
    /// A new active object at the scene root, or under `parent`.
    SceneObject* createObject(std::string name, SceneObject* parent = nullptr);
    SceneObject* resolve(ObjectId id) const;
    Component* resolve(ComponentHandle h) const;
    /// Destroys an object and everything below it at the end of the frame.
    void destroy(SceneObject* object);
    /// Keeps a root object (and its children) alive across scene loads.
    void dontDestroyOnLoad(SceneObject* object);
    /// A deep copy named "<name>(Clone)", placed under `parent` (default: the scene root),
    /// references inside the copied tree pointing at the copies.
    SceneObject* clone(const SceneObject& source, SceneObject* parent = nullptr);
    /// A copy of the stored template `name` (data/templates), or nullptr with a log line.
    SceneObject* instantiateTemplate(std::string_view name, SceneObject* parent = nullptr);

    /// Scene roots first, then the objects that survive scene loads.
    std::vector<SceneObject*> roots() const;
    /// An active object by path ("Items/bucket") or by name anywhere; nullptr when none.
    SceneObject* find(std::string_view nameOrPath) const;
    /// Like find, inactive objects included.
    SceneObject* findIncludingInactive(std::string_view nameOrPath) const;
    SceneObject* findWithTag(std::string_view tag) const;
    std::vector<SceneObject*> findAllWithTag(std::string_view tag) const;
    /// The first component of class T in the scene (active objects, enabled or not).
    template <class T>
    T* findComponent(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> findComponents(bool includeInactive = false) const;
    /// Every object, depth first, inactive ones too.
    void forEachObject(const std::function<void(SceneObject&)>& fn) const;
    /// Goes up whenever any object's transform changes (see SceneObject::transformVersion), so
    /// a system can tell at once that nothing has moved since it last looked.
    uint64_t transformEpoch() const { return transformEpoch_; }

    // ---- building (scene loads, template instances, clones) ----
    /// While building, new components get no notices; endBuild delivers onCreate / onEnable to
    /// everything built, in tree order, once the whole tree and its references exist.
    void beginBuild();
    void endBuild();
    bool building() const { return buildDepth_ > 0; }

    // ---- scenes ----
    using SceneLoader = std::function<bool(Game&, const std::string& sceneName)>;
    using SceneCheck = std::function<bool(const std::string& sceneName)>;
    using TemplateLoader = std::function<SceneObject*(Game&, std::string_view name, SceneObject* parent)>;
    void setSceneLoader(SceneLoader load, SceneCheck exists);
    void setTemplateLoader(TemplateLoader load) { templateLoader_ = std::move(load); }
    bool sceneExists(const std::string& name) const;
    /// Requests a scene change; it takes effect after the current frame.
    void loadScene(const std::string& name);
    /// Replaces the scene now (start-up and tests); false when it could not be loaded.
    bool loadSceneNow(const std::string& name);
    const std::string& activeSceneName() const { return activeScene_; }
    const std::string& pendingSceneName() const { return pendingScene_; }
    /// Sets the active scene's name for a scene built by hand (tests, demo scenes).
    void setActiveSceneName(std::string name) { activeScene_ = std::move(name); }

    // ---- frame ----
    /// Runs one frame of `unscaledDelta` seconds.
    void frame(float unscaledDelta);
    /// Asks the program to end after this frame.
    void quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    // ---- delayed calls (see Component::invoke) ----
    void schedule(Component& c, std::string_view method, float delay, float interval);
    void cancelScheduled(const Component& c, std::string_view method = {});
    bool isScheduled(const Component& c, std::string_view method) const;
    size_t scheduledCount() const { return delayed_.size(); }
    /// The game time at which the earliest delayed call is due; nothing when none is pending.
    std::optional<double> nextScheduledTime() const;

    // ---- subsystems and services ----
    template <class S>
    S* addSubsystem(std::unique_ptr<S> s);
    template <class S>
    S* subsystem() const;
    /// Any shared service by type (the preference store, the sound library, ...).
    template <class T>
    void provide(std::shared_ptr<T> service) {
        const size_t slot = serviceSlot<std::remove_cv_t<T>>();
        if (serviceBySlot_.size() <= slot) serviceBySlot_.resize(slot + 1, nullptr);
        serviceBySlot_[slot] = service.get();
        services_[std::type_index(typeid(T))] = std::move(service);
    }
    template <class T>
    T* service() const {
        const size_t slot = serviceSlot<std::remove_cv_t<T>>();
        return slot < serviceBySlot_.size() ? static_cast<T*>(serviceBySlot_[slot]) : nullptr;
    }

private:
    friend class SceneObject;
    friend class Component;
    struct Slot {
        std::unique_ptr<SceneObject> object;
        uint32_t generation = 1;
    };
    struct DelayedCall {
        ComponentHandle target;
        std::string method;
        double due = 0;
        float interval = -1;  // < 0: once
        uint64_t seq = 0;
    };

    void registerComponent(Component* c);
    void notifyCreated(SceneObject& root);
    void deliverEnable(Component& c);
    void deliverDisable(Component& c);
    std::vector<Subsystem*> subsystemSnapshot() const;
    static bool runsNow(const Component& c);
    void runStarts();
    void runUpdates();
    void runPhysics();
    void runDelayedCalls();
    void cancelScheduledHandle(ComponentHandle h);
    void processDestroyed();
    void applyPendingScene();
    void freeObject(SceneObject* o);
    void unloadScene();
    SceneObject* findIn(std::string_view nameOrPath, bool includeInactive) const;
    SceneObject* cloneTree(const SceneObject& src, SceneObject* parent, std::map<ObjectId, ObjectId>& map,
                           std::vector<std::pair<Component*, const Component*>>& comps);

    Log log_;
    Clock clock_;
    uint64_t randomSeed_ = 1;
    std::map<std::string, Random, std::less<>> randomStreams_;
    std::vector<Slot> slots_;
    std::vector<uint32_t> freeSlots_;
    std::vector<SceneObject*> sceneRoots_;
    std::vector<SceneObject*> persistentRoots_;
    std::vector<Component*> components_;        // every live component, in creation order
    std::vector<Component*> unstarted_;         // of those, the ones not started yet
    std::vector<Component*> updaters_;          // ... whose class has its own onUpdate
    std::vector<Component*> physicsSteppers_;   // ... whose class has its own onPhysicsStep
    /// Takes components (sorted by address) out of components_ and the lists beside it.
    void forgetComponents(const std::vector<Component*>& leaving);
    // The components of a class, in the same order, kept up to date as components_ grows and
    // gathered again after a removal: the managers' Instance() and several systems ask many
    // times a frame, and a dynamic_cast over every component each time was a fifth of a run.
    struct ClassScan {
        uint64_t removals = 0;    // componentRemovals_ when gathered
        size_t scanned = 0;       // how much of components_ has been looked at
        std::vector<Component*> matches;
        // By TypeInfo::index: whether components of that registered class are of the scanned
        // class, found by one cast per class (its typeid is kept too, should two classes ever
        // share a registration).
        std::vector<std::pair<const std::type_info*, bool>> byType;
    };
    template <class T>
    const std::vector<Component*>& componentsOfClass() const;
    mutable std::vector<ClassScan> classScans_;   // by serviceSlot<T>()
    uint64_t componentRemovals_ = 1;              // goes up whenever components leave components_
    std::vector<SceneObject*> destroyQueue_;
    std::vector<Component*> componentDestroyQueue_;
    std::vector<DelayedCall> delayed_;
    uint64_t delayedSeq_ = 0;
    uint64_t nextSerial_ = 1;
    uint64_t transformEpoch_ = 1;
    int buildDepth_ = 0;
    std::vector<SceneObject*> builtRoots_;
    double physicsAccumulator_ = 0;
    std::string activeScene_;
    std::string pendingScene_;
    bool quitRequested_ = false;
    SceneLoader sceneLoader_;
    SceneCheck sceneCheck_;
    TemplateLoader templateLoader_;
    std::vector<std::unique_ptr<Subsystem>> subsystems_;
    std::map<std::type_index, std::shared_ptr<void>> services_;
    // The same services by a number per type, so a lookup (several per screen pick) is one step.
    std::vector<void*> serviceBySlot_;
    // subsystem<S>() answers by the same numbers: (looked up, what was found).
    mutable std::vector<std::pair<bool, Subsystem*>> subsystemBySlot_;
    bool tearingDown_ = false;

    static size_t nextServiceSlot();
    template <class T>
    static size_t serviceSlot() {
        static const size_t slot = nextServiceSlot();
        return slot;
    }
};

template <class S>
S* Game::addSubsystem(std::unique_ptr<S> s) {
    S* raw = s.get();
    subsystems_.push_back(std::move(s));
    subsystemBySlot_.clear();
    std::stable_sort(subsystems_.begin(), subsystems_.end(),
                     [](const auto& a, const auto& b) { return a->order() < b->order(); });
    return raw;
}

template <class S>
S* Game::subsystem() const {
    // The answer is kept per type until the next addSubsystem (a screen pick asks for the
    // render system several times); not while the game is being torn down.
    const size_t slot = serviceSlot<S>();
    if (!tearingDown_ && slot < subsystemBySlot_.size() && subsystemBySlot_[slot].first)
        return static_cast<S*>(subsystemBySlot_[slot].second);
    S* found = nullptr;
    for (auto& s : subsystems_)
        if (auto* t = dynamic_cast<S*>(s.get())) {
            found = t;
            break;
        }
    if (!tearingDown_) {
        if (subsystemBySlot_.size() <= slot) subsystemBySlot_.resize(slot + 1);
        subsystemBySlot_[slot] = {true, found};
    }
    return found;
}

template <class T>
const std::vector<Component*>& Game::componentsOfClass() const {
    const size_t slot = serviceSlot<std::remove_cv_t<T>>();
    if (classScans_.size() <= slot) classScans_.resize(slot + 1);
    ClassScan& scan = classScans_[slot];
    if (scan.removals != componentRemovals_) {   // anything may be gone: gather again
        scan.matches.clear();
        scan.scanned = 0;
        scan.removals = componentRemovals_;
    }
    // Components are only ever appended, so what was scanned before keeps its order.
    for (; scan.scanned < components_.size(); ++scan.scanned) {
        Component* c = components_[scan.scanned];
        const size_t index = c->type().index;
        if (index >= scan.byType.size()) scan.byType.resize(index + 1);
        auto& [cls, is] = scan.byType[index];
        if (cls != &typeid(*c)) {
            cls = &typeid(*c);
            is = dynamic_cast<T*>(c) != nullptr;
        }
        if (is) scan.matches.push_back(c);
    }
    return scan.matches;
}

template <class T>
T* Game::findComponent(bool includeInactive) const {
    for (auto* c : componentsOfClass<T>())
        if (!c->destroyed() && (includeInactive || c->object().activeInHierarchy())) return dynamic_cast<T*>(c);
    return nullptr;
}

template <class T>
std::vector<T*> Game::findComponents(bool includeInactive) const {
    std::vector<T*> out;
    for (auto* c : componentsOfClass<T>())
        if (!c->destroyed() && (includeInactive || c->object().activeInHierarchy())) out.push_back(dynamic_cast<T*>(c));
    return out;
}

}  // namespace kh
