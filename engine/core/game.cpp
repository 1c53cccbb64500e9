/*
 * Owns the scene objects of one running game and drives their components and the subsystems
 * through each frame. Objects live in numbered slots and are reached through ids that carry a
 * generation, so an id outliving its object resolves to null. Components are filed in
 * creation-order lists when registered, and the frame's walks go over those lists. Destruction and
 * scene changes asked for during a frame are queued and carried out near its end, after starts,
 * updates, physics and delayed calls. Building brackets hold back creation notices until a whole
 * tree exists, and cloning relies on this to copy fields before anything is notified.
 */
#include "engine/core/game.h"

#include <algorithm>
#include <atomic>

#include "engine/core/type_registry.h"

namespace kh {

namespace {
// Not owned. The constructor and every frame() set it, so with several games alive it follows the
// one that ran last.
Game* currentGame = nullptr;
}

Game::Game() {
    slots_.emplace_back();  // index 0 is never used: a zero handle means "no object"
    makeCurrent();
}

Game::~Game() {
    // Set first, so that from here on subsystem<S>() neither reads nor fills its cache while
    // subsystems are being taken away.
    tearingDown_ = true;
    unloadScene();
    // Walks a copy because freeObject erases each root from persistentRoots_ as it goes.
    for (auto* root : std::vector<SceneObject*>(persistentRoots_)) freeObject(root);
    persistentRoots_.clear();
    // Subsystems go after the objects, since freeObject still reports every freed object to them.
    subsystems_.clear();
    // Another game may have become current meanwhile; its pointer and log must then stay in place.
    if (currentGame == this) {
        currentGame = nullptr;
        setCurrentLog(nullptr);
    }
}

Game* Game::current() { return currentGame; }

size_t Game::nextServiceSlot() {
    // One counter for the whole process, so a type has the same number in every Game. Services,
    // subsystems and class scans all draw on it, which is why their vectors can hold unused gaps.
    static std::atomic<size_t> next{0};
    return next++;
}

void Game::makeCurrent() {
    currentGame = this;
    setCurrentLog(&log_);
}

// ---------------------------------------------------------------- objects

SceneObject* Game::createObject(std::string name, SceneObject* parent) {
    uint32_t index;
    // Reuses the slot freed last. Its generation was already raised by freeObject: if slot 5 was
    // freed at generation 1, the new object gets {5, 2} and the old id {5, 1} no longer resolves.
    if (!freeSlots_.empty()) {
        index = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        index = uint32_t(slots_.size());
        slots_.emplace_back();
    }
    Slot& slot = slots_[index];
    slot.object.reset(new SceneObject(*this, ObjectId{index, slot.generation}, std::move(name)));
    SceneObject* o = slot.object.get();
    if (parent) {
        o->parent_ = parent;
        parent->children_.push_back(o);
        // A child made under a surviving object survives too; unloadScene reads this flag when it
        // filters the destroy queue.
        if (parent->persistent_) o->persistent_ = true;
    } else {
        sceneRoots_.push_back(o);
    }
    // Only parentless objects are listed, because endBuild reaches the others by walking down from
    // these.
    if (building() && !parent) builtRoots_.push_back(o);
    return o;
}

// Gives null for an index out of range, an emptied slot or an older generation. An object waiting
// for destruction still resolves until freeObject runs.
SceneObject* Game::resolve(ObjectId id) const {
    if (!id.valid() || id.index >= slots_.size()) return nullptr;
    const Slot& slot = slots_[id.index];
    if (slot.generation != id.generation || !slot.object) return nullptr;
    return slot.object.get();
}

// Matches by serial number rather than position, so removing a neighbouring component does not
// disturb a handle. A component marked destroyed counts as gone even before its memory is
// released.
Component* Game::resolve(ComponentHandle h) const {
    SceneObject* o = resolve(h.object);
    if (!o) return nullptr;
    for (auto& c : o->components_)
        if (c->serial_ == h.serial) return c->destroyed_ ? nullptr : c.get();
    return nullptr;
}

void Game::destroy(SceneObject* object) {
    if (!object || object->destroyPending_) return;
    // The whole subtree is marked at once, so finds and starts skip it for the rest of the frame,
    // and a later destroy() on a marked child does nothing.
    std::function<void(SceneObject*)> mark = [&](SceneObject* o) {
        o->destroyPending_ = true;
        for (auto* ch : o->children_) mark(ch);
    };
    mark(object);
    // Only the top object is queued, as freeObject takes everything below it.
    destroyQueue_.push_back(object);
}

void Game::dontDestroyOnLoad(SceneObject* object) {
    if (!object) return;
    while (object->parent_) object = object->parent_;  // the whole root survives
    if (object->persistent_) return;
    // Moving the root out of sceneRoots_ is what spares it, since unloadScene frees only what that
    // list holds.
    auto it = std::find(sceneRoots_.begin(), sceneRoots_.end(), object);
    if (it != sceneRoots_.end()) sceneRoots_.erase(it);
    persistentRoots_.push_back(object);
    std::function<void(SceneObject*)> mark = [&](SceneObject* o) {
        o->persistent_ = true;
        for (auto* ch : o->children_) mark(ch);
    };
    mark(object);
}

std::vector<SceneObject*> Game::roots() const {
    std::vector<SceneObject*> all = sceneRoots_;
    all.insert(all.end(), persistentRoots_.begin(), persistentRoots_.end());
    return all;
}

void Game::forEachObject(const std::function<void(SceneObject&)>& fn) const {
    std::function<void(SceneObject*)> walk = [&](SceneObject* o) {
        fn(*o);
        // The child list is copied after fn returns, so fn may add children: those put under o
        // itself are still visited, those put under an ancestor of o are not.
        for (auto* ch : std::vector<SceneObject*>(o->children_)) walk(ch);
    };
    for (auto* r : roots()) walk(r);
}

SceneObject* Game::findIn(std::string_view nameOrPath, bool includeInactive) const {
    auto usable = [&](SceneObject* o) {
        return o && !o->destroyPending_ && (includeInactive || o->activeInHierarchy());
    };
    if (nameOrPath.empty()) return nullptr;
    // Splits at the first slash: "Items/bucket" looks for roots named "Items" and asks each for
    // "bucket". Roots sharing a name are tried in turn until one yields a usable object.
    size_t slash = nameOrPath.find('/');
    if (slash != std::string_view::npos) {
        std::string_view first = nameOrPath.substr(0, slash);
        for (auto* r : roots())
            if (r->name_ == first) {
                SceneObject* o = r->findPath(nameOrPath.substr(slash + 1));
                if (usable(o)) return o;
            }
        return nullptr;
    }
    SceneObject* found = nullptr;
    std::function<bool(SceneObject*)> walk = [&](SceneObject* o) {
        // Returning here skips the whole subtree. As the walk starts at the roots, testing each
        // object's own active_ flag on the way down amounts to testing the full hierarchy.
        if (o->destroyPending_ || (!includeInactive && !o->active_)) return false;
        if (o->name_ == nameOrPath) {
            found = o;
            return true;
        }
        for (auto* ch : o->children_)
            if (walk(ch)) return true;
        return false;
    };
    for (auto* r : roots())
        if (walk(r)) break;
    return found;
}

SceneObject* Game::find(std::string_view nameOrPath) const { return findIn(nameOrPath, false); }
SceneObject* Game::findIncludingInactive(std::string_view nameOrPath) const { return findIn(nameOrPath, true); }

SceneObject* Game::findWithTag(std::string_view tag) const {
    auto all = findAllWithTag(tag);
    return all.empty() ? nullptr : all.front();
}

std::vector<SceneObject*> Game::findAllWithTag(std::string_view tag) const {
    std::vector<SceneObject*> out;
    forEachObject([&](SceneObject& o) {
        if (o.tag_ == tag && !o.destroyPending_ && o.activeInHierarchy()) out.push_back(&o);
    });
    return out;
}

// ---------------------------------------------------------------- building and notices

void Game::beginBuild() { ++buildDepth_; }

// Builds nest, and only the outermost end delivers notices. A clone made during a scene build
// takes the depth from 1 to 2 and back to 1, so its notices wait for the scene's own endBuild.
void Game::endBuild() {
    if (buildDepth_ == 0) return;
    if (--buildDepth_ > 0) return;
    std::vector<SceneObject*> built;
    // The list is emptied before any notice runs. The depth is 0 by now, so something built inside
    // an onCreate starts a fresh list and is delivered by its own endBuild.
    built.swap(builtRoots_);
    // onCreate for everything first, then onEnable: no component sees another half-made.
    std::vector<Component*> created;
    for (auto* root : built) {
        if (!resolve(root->id_)) continue;
        std::function<void(SceneObject*)> walk = [&](SceneObject* o) {
            if (!o->active_) return;
            for (auto& c : o->components_)
                if (!c->created_ && !c->destroyed_) created.push_back(c.get());
            for (auto* ch : o->children_) walk(ch);
        };
        // What sits under an inactive object is passed over and keeps created_ false;
        // notifyCreated can still create it later.
        if (root->activeInHierarchy()) walk(root);
    }
    for (auto* c : created) {
        c->created_ = true;
        c->onCreate();
    }
    // Every condition is tested again because an onCreate above may have disabled, deactivated or
    // destroyed any of these.
    for (auto* c : created)
        if (!c->destroyed_ && c->enabled_ && c->object().activeInHierarchy()) deliverEnable(*c);
}

// The type must be set before this call, since its flags decide which walks the component joins.
// Serials only go up and are not reused, which keeps handles unambiguous. The lists hold plain
// pointers; the scene object owns the component.
void Game::registerComponent(Component* c) {
    c->serial_ = nextSerial_++;
    components_.push_back(c);
    unstarted_.push_back(c);
    if (c->type_->updates) updaters_.push_back(c);
    if (c->type_->stepsPhysics) physicsSteppers_.push_back(c);
}

void Game::forgetComponents(const std::vector<Component*>& leaving) {
    auto gone = [&](Component* c) { return std::binary_search(leaving.begin(), leaving.end(), c); };
    for (auto* list : {&components_, &unstarted_, &updaters_, &physicsSteppers_})
        list->erase(std::remove_if(list->begin(), list->end(), gone), list->end());
    // Makes componentsOfClass gather afresh instead of handing out pointers to components that are
    // about to be freed.
    ++componentRemovals_;
}

void Game::notifyCreated(SceneObject& root) {
    // Used when an existing object becomes active: create what has never been created, then enable.
    std::vector<Component*> list;
    std::function<void(SceneObject*)> walk = [&](SceneObject* o) {
        if (!o->active_) return;
        for (auto& c : o->components_)
            if (!c->destroyed_) list.push_back(c.get());
        for (auto* ch : o->children_) walk(ch);
    };
    walk(&root);
    for (auto* c : list)
        if (!c->created_) {
            c->created_ = true;
            c->onCreate();
        }
    for (auto* c : list)
        if (!c->destroyed_ && c->enabled_ && c->object().activeInHierarchy()) deliverEnable(*c);
}

// Together with deliverDisable this keeps onEnable and onDisable strictly alternating. The flag
// changes before the call, so a nested request from inside the notice is not delivered twice.
void Game::deliverEnable(Component& c) {
    if (c.enableNotified_) return;
    c.enableNotified_ = true;
    c.onEnable();
}

void Game::deliverDisable(Component& c) {
    if (!c.enableNotified_) return;
    c.enableNotified_ = false;
    c.onDisable();
}

// ---------------------------------------------------------------- clone

SceneObject* Game::cloneTree(const SceneObject& src, SceneObject* parent, std::map<ObjectId, ObjectId>& map,
                             std::vector<std::pair<Component*, const Component*>>& comps) {
    SceneObject* o = createObject(src.name_, parent);
    o->tag_ = src.tag_;
    o->layer_ = src.layer_;
    o->active_ = src.active_;
    o->local_ = src.local_;
    // Records source id to copy id for every object; clone() needs the complete map before it can
    // redirect references.
    map[src.id_] = o->id_;
    for (auto& c : src.components_) {
        if (c->destroyed_) continue;
        auto copy = c->type().create();
        Component* raw = copy.get();
        raw->enabled_ = c->enabled_;
        o->attach(std::move(copy), c->type());
        comps.emplace_back(raw, c.get());
    }
    for (auto* ch : src.children_)
        if (!ch->destroyPending_) cloneTree(*ch, o, map, comps);
    return o;
}

SceneObject* Game::clone(const SceneObject& source, SceneObject* parent) {
    // Holds back notices until the fields are copied, so no onCreate sees default values.
    beginBuild();
    std::map<ObjectId, ObjectId> map;
    std::vector<std::pair<Component*, const Component*>> comps;
    SceneObject* copy = cloneTree(source, parent, map, comps);
    copy->name_ = source.name_ + "(Clone)";
    // createObject lists only parentless objects, so a copy placed under a parent has to be added
    // here to get its notices.
    if (parent) builtRoots_.push_back(copy);
    // An id outside the copied tree comes back unchanged, so the copy goes on pointing at the same
    // outside object as the source.
    ObjectRemap remap = [&map](ObjectId id) {
        auto it = map.find(id);
        return it == map.end() ? id : it->second;
    };
    // Runs only after the whole tree is copied, since a field may refer to an object that comes
    // later in it.
    for (auto& [dst, src] : comps)
        for (auto& f : src->type().fields)
            if (f.copy) f.copy(*dst, *src, remap);
    endBuild();
    return copy;
}

SceneObject* Game::instantiateTemplate(std::string_view name, SceneObject* parent) {
    if (!templateLoader_) {
        log_.write("Game: no template loader for \"" + std::string(name) + "\"");
        return nullptr;
    }
    return templateLoader_(*this, name, parent);
}

// ---------------------------------------------------------------- scenes

void Game::setSceneLoader(SceneLoader load, SceneCheck exists) {
    sceneLoader_ = std::move(load);
    sceneCheck_ = std::move(exists);
}

bool Game::sceneExists(const std::string& name) const { return sceneCheck_ && sceneCheck_(name); }

// A later request in the same frame replaces an earlier one, and an empty name withdraws it. A
// name that cannot be loaded is reported only when applyPendingScene tries it.
void Game::loadScene(const std::string& name) { pendingScene_ = name; }

Random& Game::random(std::string_view stream) {
    // The seed depends on the names and the run seed, not on which stream is asked for first. The
    // returned reference holds until the streams are cleared by a scene load or a new run seed.
    auto it = randomStreams_.find(stream);
    if (it == randomStreams_.end())
        it = randomStreams_.emplace(std::string(stream), Random(Random::streamSeed(randomSeed_, activeScene_, stream)))
                 .first;
    return it->second;
}

bool Game::loadSceneNow(const std::string& name) {
    // Checked before unloading, so an unknown name leaves the present scene untouched. If the
    // loader itself fails, the old scene is already gone.
    if (!sceneExists(name) || !sceneLoader_) return false;
    unloadScene();
    // Set before the loader runs, because random() mixes this name into the seeds of streams first
    // used during loading.
    activeScene_ = name;
    randomStreams_.clear();  // every visit of a scene draws the same numbers
    return sceneLoader_(*this, name);
}

void Game::unloadScene() {
    for (auto* s : subsystemSnapshot()) s->sceneUnloading(*this);
    // A copy, since freeObject erases from sceneRoots_. All roots are marked before the first is
    // freed, so an onDestroy that calls destroy() on another scene object queues nothing that
    // would soon be a dangling pointer.
    std::vector<SceneObject*> roots = sceneRoots_;
    for (auto* r : roots) {
        std::function<void(SceneObject*)> mark = [&](SceneObject* o) {
            o->destroyPending_ = true;
            for (auto* ch : o->children_) mark(ch);
        };
        mark(r);
    }
    // Pending destructions inside the scene go with it (checked before anything is freed).
    destroyQueue_.erase(std::remove_if(destroyQueue_.begin(), destroyQueue_.end(),
                                       [](SceneObject* o) { return !o->persistent_; }),
                        destroyQueue_.end());
    for (auto* r : roots) freeObject(r);
    sceneRoots_.clear();
    // Drops time left over from the old scene, so it does not bring on an early physics step in
    // the new one.
    physicsAccumulator_ = 0;
}

void Game::applyPendingScene() {
    if (pendingScene_.empty()) return;
    std::string name;
    // Clears the request before loading, so a loadScene() made while the new scene is being built
    // is kept for the next frame.
    name.swap(pendingScene_);
    if (!loadSceneNow(name)) log_.write("Game: scene \"" + name + "\" could not be loaded");
}

// ---------------------------------------------------------------- frame

void Game::frame(float unscaledDelta) {
    makeCurrent();
    clock_.beginFrame(unscaledDelta);
    for (auto* s : subsystemSnapshot()) s->beginFrame(*this);
    runStarts();
    runUpdates();
    runPhysics();
    runDelayedCalls();
    for (auto* s : subsystemSnapshot()) s->afterDelayedCalls(*this, clock_.deltaTime());
    processDestroyed();
    applyPendingScene();
    // These hooks run after the scene change, so they already see the new scene. Each phase takes
    // a new snapshot, so a subsystem added in one phase joins the next.
    for (auto* s : subsystemSnapshot()) s->endFrame(*this);
    for (auto* s : subsystemSnapshot()) s->draw(*this);
}

std::vector<Subsystem*> Game::subsystemSnapshot() const {
    // A subsystem may be added from inside another's hook: iterate over a copy.
    std::vector<Subsystem*> list;
    list.reserve(subsystems_.size());
    for (auto& s : subsystems_) list.push_back(s.get());
    return list;
}

// Component::isActiveAndEnabled, written out for the frame's walks over every component.
bool Game::runsNow(const Component& c) { return c.enabled_ && !c.destroyed_ && c.owner_->activeInHierarchy(); }

// The frame's walks go over lists kept in creation order beside components_: the components
// not started yet, and those whose class has an onUpdate or onPhysicsStep of its own. One made
// during a walk waits for the next frame, as it would at the end of components_.
void Game::runStarts() {
    size_t n = unstarted_.size();
    // The second bound covers a list that shrinks during the walk, when an onStart leads to
    // components being removed.
    for (size_t i = 0; i < n && i < unstarted_.size(); ++i) {
        Component* c = unstarted_[i];
        if (!c->started_ && c->created_ && !c->destroyed_ && !c->owner_->destroyPending_ && runsNow(*c)) {
            c->started_ = true;
            c->onStart();
        }
    }
    // Cleared out only after the walk, so indexes stay steady. Disabled or inactive components
    // remain here and are tried again each frame.
    unstarted_.erase(std::remove_if(unstarted_.begin(), unstarted_.end(), [](Component* c) { return c->started_; }),
                     unstarted_.end());
}

void Game::runUpdates() {
    size_t n = updaters_.size();
    for (size_t i = 0; i < n && i < updaters_.size(); ++i) {
        Component* c = updaters_[i];
        // runStarts comes earlier in the frame, so a component started there gets its first
        // onUpdate in the same frame.
        if (c->started_ && !c->destroyed_ && runsNow(*c)) c->onUpdate();
    }
}

void Game::runPhysics() {
    physicsAccumulator_ += clock_.deltaTime();
    // A small tolerance so that 0.02 s frames step exactly once despite rounding.
    const float step = clock_.physicsStep();
    // With a 0.02 s step, a frame of 0.05 s runs two steps and carries 0.01 s over to the next.
    // The tolerance can leave the remainder a hair below zero, which the next frame makes up.
    while (physicsAccumulator_ + 1e-6 >= step) {
        physicsAccumulator_ -= step;
        size_t n = physicsSteppers_.size();
        for (size_t i = 0; i < n && i < physicsSteppers_.size(); ++i) {
            Component* c = physicsSteppers_[i];
            if (c->started_ && !c->destroyed_ && runsNow(*c)) c->onPhysicsStep();
        }
        // Subsystems step after the components, so they work with whatever the components'
        // onPhysicsStep has just set.
        for (auto* s : subsystemSnapshot()) s->physicsStep(*this, step);
    }
}

void Game::schedule(Component& c, std::string_view method, float delay, float interval) {
    // A name the class does not bind would only ever log when it came due: say so now, as an error.
    if (!c.type().method(method)) {
        log_.write("Invoke: " + c.typeName() + " has no method " + std::string(method), Severity::Error);
        return;
    }
    DelayedCall call;
    // A handle rather than a pointer, so the component may be freed before the call comes due.
    call.target = c.handle();
    call.method = std::string(method);
    // A negative delay counts as 0. Such a call made from onUpdate still runs in this frame,
    // because delayed calls come later.
    call.due = clock_.time() + std::max(0.0f, delay);
    call.interval = interval;
    call.seq = ++delayedSeq_;
    delayed_.push_back(std::move(call));
}

void Game::cancelScheduled(const Component& c, std::string_view method) {
    ComponentHandle h = c.handle();
    delayed_.erase(std::remove_if(delayed_.begin(), delayed_.end(),
                                  [&](const DelayedCall& d) {
                                      // An empty method name cancels everything scheduled for the
                                      // component.
                                      return d.target == h && (method.empty() || d.method == method);
                                  }),
                   delayed_.end());
}

bool Game::isScheduled(const Component& c, std::string_view method) const {
    ComponentHandle h = c.handle();
    return std::any_of(delayed_.begin(), delayed_.end(),
                       [&](const DelayedCall& d) { return d.target == h && d.method == method; });
}

// delayed_ is not kept sorted, so this looks through all of it. The time returned may already have
// passed.
std::optional<double> Game::nextScheduledTime() const {
    std::optional<double> next;
    for (const DelayedCall& call : delayed_)
        if (!next || call.due < *next) next = call.due;
    return next;
}

// Searches from the beginning for each call, because the invoked method may schedule or cancel
// others and so invalidate iterators into delayed_.
void Game::runDelayedCalls() {
    // Calls due now run in order of due time, then of scheduling; calls scheduled while these
    // run wait for the next frame even when their delay is 0.
    const double now = clock_.time() + 1e-9;
    const uint64_t lastSeq = delayedSeq_;
    for (;;) {
        auto best = delayed_.end();
        for (auto it = delayed_.begin(); it != delayed_.end(); ++it)
            if (it->due <= now && it->seq <= lastSeq &&
                (best == delayed_.end() || it->due < best->due || (it->due == best->due && it->seq < best->seq)))
                best = it;
        if (best == delayed_.end()) break;
        // Copied out, since the entry may be erased below and the vector may move while the method
        // runs.
        DelayedCall call = *best;
        if (call.interval > 0) {
            // Counts from the due time, not from now, so repeats do not drift. With due 1.0,
            // interval 0.5 and the clock at 2.2, it runs once, becomes due at 1.5, and catches up
            // by one call per frame.
            best->due += call.interval;
            best->seq = ++delayedSeq_;  // the next repeat waits for a later frame
        } else {
            delayed_.erase(best);
        }
        Component* c = resolve(call.target);
        if (!c) {
            cancelScheduledHandle(call.target);
            continue;
        }
        const MethodInfo* m = c->type().method(call.method);
        if (!m) {
            log_.write("Invoke: " + c->typeName() + " has no method " + call.method, Severity::Error);
            continue;
        }
        m->invoke(*c, Arg{});
    }
}

void Game::cancelScheduledHandle(ComponentHandle h) {
    delayed_.erase(std::remove_if(delayed_.begin(), delayed_.end(), [&](const DelayedCall& d) { return d.target == h; }),
                   delayed_.end());
}

void Game::processDestroyed() {
    // Components removed on their own first, then whole objects.
    std::vector<Component*> comps;
    // Must come before the object queue, as freeing an object frees its components and would leave
    // these pointers dangling. The swap lets removals asked for by an onDestroy wait for the next
    // frame.
    comps.swap(componentDestroyQueue_);
    for (auto* c : comps) {
        SceneObject& o = c->object();
        deliverDisable(*c);
        c->onDestroy();
        cancelScheduledHandle(c->handle());
        auto& list = o.components_;
        auto it = std::find_if(list.begin(), list.end(), [c](auto& p) { return p.get() == c; });
        // Has to precede the erase below, which frees the component while the walk lists would
        // still point to it.
        forgetComponents({c});
        if (it != list.end()) list.erase(it);
    }
    std::vector<SceneObject*> queue;
    queue.swap(destroyQueue_);
    for (auto* o : queue)
        if (resolve(o->id_)) freeObject(o);
}

void Game::freeObject(SceneObject* o) {
    // Disable and destroy notices below this object, then free the tree, children first.
    std::vector<SceneObject*> order;
    std::function<void(SceneObject*)> collect = [&](SceneObject* x) {
        // Parents come before their children in this list; the freeing loop at the end goes
        // through it backwards.
        order.push_back(x);
        for (auto* ch : x->children_) collect(ch);
    };
    collect(o);
    for (auto* x : order)
        for (auto& c : x->components_) {
            if (!c->destroyed_) {
                deliverDisable(*c);
                // Set before onDestroy, so handles to the component resolve to null from then on.
                // One that was never created gets no onDestroy.
                c->destroyed_ = true;
                if (c->created_) c->onDestroy();
            }
        }
    // Told after the components' notices but before any memory is released, so the objects can
    // still be read.
    for (auto* s : subsystemSnapshot())
        for (auto* x : order) s->objectDestroyed(*this, *x);
    if (o->parent_) {
        auto& sib = o->parent_->children_;
        sib.erase(std::remove(sib.begin(), sib.end(), o), sib.end());
    } else {
        sceneRoots_.erase(std::remove(sceneRoots_.begin(), sceneRoots_.end(), o), sceneRoots_.end());
        persistentRoots_.erase(std::remove(persistentRoots_.begin(), persistentRoots_.end(), o),
                               persistentRoots_.end());
    }
    std::vector<Component*> dead;
    for (auto* x : order)
        for (auto& c : x->components_) dead.push_back(c.get());
    if (!dead.empty()) {
        // forgetComponents uses a binary search and needs the pointers in address order.
        std::sort(dead.begin(), dead.end());
        forgetComponents(dead);
        std::vector<ComponentHandle> handles;
        // Handles must be taken while the components still exist; sorting them lets each delayed
        // call be checked by binary search.
        for (auto* c : dead) handles.push_back(c->handle());
        std::sort(handles.begin(), handles.end());
        delayed_.erase(std::remove_if(delayed_.begin(), delayed_.end(),
                                      [&](const DelayedCall& d) {
                                          return std::binary_search(handles.begin(), handles.end(), d.target);
                                      }),
                       delayed_.end());
    }
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        SceneObject* x = *it;
        ObjectId id = x->id_;
        // The children were freed earlier in this backward pass, so these pointers are stale and
        // must be gone before the object's destructor runs.
        x->children_.clear();
        Slot& slot = slots_[id.index];
        slot.object.reset();
        // Makes every id given out for this slot stale. On overflow, 4294967295 goes to 1 rather
        // than 0, so generation 0 is not handed out.
        slot.generation = slot.generation + 1 == 0 ? 1 : slot.generation + 1;
        freeSlots_.push_back(id.index);
    }
}

}  // namespace kh
