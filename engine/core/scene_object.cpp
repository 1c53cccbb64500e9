/*
 * Implements a node of the scene tree: its transform, its place in the hierarchy and its
 * components. Transform setters change local values and mark the subtree dirty, and world values
 * are worked out through the parents when read. A change of effective active state or a new
 * component leads to create, enable and disable calls, mostly through the Game, and these are held
 * back while it is building. Messages reach components through the methods their type lists.
 */
#include "engine/core/scene_object.h"

#include <algorithm>
#include <functional>

#include "engine/core/game.h"
#include "engine/core/type_registry.h"

namespace kh {

SceneObject::SceneObject(Game& game, ObjectId id, std::string name) : game_(&game), id_(id), name_(std::move(name)) {}

SceneObject::~SceneObject() = default;

std::string SceneObject::path() const {
    // Built from the leaf up by putting each parent's name in front, so c under b under a gives
    // "a/b/c".
    std::string p = name_;
    for (SceneObject* o = parent_; o; o = o->parent_) p = o->name_ + "/" + p;
    return p;
}

void SceneObject::setActive(bool on) {
    if (active_ == on) return;
    bool was = activeInHierarchy();
    active_ = on;
    bool now = activeInHierarchy();
    // What counts is the effective state: under an inactive parent, switching this flag changes
    // nothing for the components, so no calls are made.
    if (was == now || game_->building()) return;
    if (now) {
        game_->notifyCreated(*this);
    } else {
        // active_ is already false on this object when the walk starts, so the test inside has to
        // let it through; otherwise the walk would end at once.
        std::function<void(SceneObject*)> walk = [&](SceneObject* o) {
            if (!o->active_ && o != this) return;  // already inactive below: nothing was enabled
            for (auto& c : o->components_) game_->deliverDisable(*c);
            for (auto* ch : o->children_) walk(ch);
        };
        walk(this);
    }
}

// ---------------------------------------------------------------- transform

void SceneObject::markTransformDirty() {
    // The recursion does not stop at children that are already dirty, so every descendant's
    // version goes up with each change, and code comparing versions sees a move even if no one
    // read the matrix in between.
    worldDirty_ = true;
    ++transformVersion_;
    ++game_->transformEpoch_;
    for (auto* ch : children_) ch->markTransformDirty();
}

uint64_t SceneObject::transformVersion() const { return transformVersion_; }

void SceneObject::setLocalPosition(Vec3 p) {
    local_.position = p;
    markTransformDirty();
}
void SceneObject::setLocalRotation(Vec3 r) {
    local_.rotation = r;
    markTransformDirty();
}
void SceneObject::setLocalScale(Vec3 s) {
    local_.scale = s;
    markTransformDirty();
}

const Affine& SceneObject::worldMatrix() const {
    // Reading the parent's matrix first brings the whole chain above up to date. With no rotation
    // or scale, a parent at x = 10 and a local x of 2 give a world x of 12. The result stays
    // cached until markTransformDirty reaches this object.
    if (worldDirty_) {
        Affine local = Affine::compose(local_);
        world_ = parent_ ? parent_->worldMatrix() * local : local;
        worldDirty_ = false;
    }
    return world_;
}

Vec3 SceneObject::position() const { return worldMatrix().t; }

Vec3 SceneObject::rotation() const {
    Quat q = Quat::fromEuler(local_.rotation);
    // Each parent's turn is multiplied on the left, as it applies after the turns below it.
    for (SceneObject* o = parent_; o; o = o->parent_) q = Quat::fromEuler(o->local_.rotation) * q;
    Vec3 e = q.toEuler();
    // Keep plain 2D turns exact: a rotation only about z reads back as the sum of the z angles.
    bool onlyZ = local_.rotation.x == 0 && local_.rotation.y == 0;
    float z = local_.rotation.z;
    for (SceneObject* o = parent_; o && onlyZ; o = o->parent_) {
        onlyZ = o->local_.rotation.x == 0 && o->local_.rotation.y == 0;
        z += o->local_.rotation.z;
    }
    // A parent at 30 and a local angle of 45 read back as 75, without the rounding of a trip
    // through quaternions.
    if (onlyZ) return {0, 0, wrapDegrees(z)};
    return e;
}

Vec3 SceneObject::lossyScale() const { return worldMatrix().lossyScale(); }

void SceneObject::setPosition(Vec3 world) {
    // The inverse of the parent's matrix takes the world point into the parent's space, where
    // local positions are kept: parent at x = 10, world x = 12, local x = 2.
    setLocalPosition(parent_ ? parent_->worldMatrix().inverse().apply(world) : world);
}

void SceneObject::setRotation(Vec3 worldEuler) {
    if (!parent_) {
        setLocalRotation(worldEuler);
        return;
    }
    Vec3 parentRot = parent_->rotation();
    // The counterpart of the z-only case in rotation(): for a world angle of 75 under a parent at
    // 30, the local angle is simply 45.
    if (parentRot.x == 0 && parentRot.y == 0 && worldEuler.x == 0 && worldEuler.y == 0) {
        setLocalRotation({0, 0, worldEuler.z - parentRot.z});
        return;
    }
    // World rotation is parent times local, so the local part is the parent's inverse times the
    // world rotation, in that order.
    Quat q = Quat::fromEuler(parentRot).inverse() * Quat::fromEuler(worldEuler);
    setLocalRotation(q.toEuler());
}

// ---------------------------------------------------------------- hierarchy

void SceneObject::setParent(SceneObject* parent, bool keepWorld) {
    // Refusing itself and its own descendants as parent keeps the tree free of cycles, which would
    // make the loops over parent_ run forever.
    if (parent == parent_ || parent == this || (parent && parent->isDescendantOf(this))) return;
    // The world values and the active state depend on parent_, so they are taken before the links
    // change.
    Vec3 worldPos = position();
    Vec3 worldRot = rotation();
    Vec3 worldScale = lossyScale();
    bool wasActive = activeInHierarchy();
    if (parent_) {
        auto& sib = parent_->children_;
        sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    } else {
        auto& roots = persistent_ ? game_->persistentRoots_ : game_->sceneRoots_;
        roots.erase(std::remove(roots.begin(), roots.end(), this), roots.end());
    }
    parent_ = parent;
    if (parent) {
        parent->children_.push_back(this);
    } else {
        (persistent_ ? game_->persistentRoots_ : game_->sceneRoots_).push_back(this);
    }
    if (keepWorld) {
        Vec3 parentScale = parent ? parent->lossyScale() : Vec3{1, 1, 1};
        // A parent scale of zero cannot be divided out, so the world scale is used as it is.
        // Otherwise a world scale of 4 under a parent scale of 2 gives a local 2.
        auto div = [](float a, float b) { return b == 0 ? a : a / b; };
        local_.scale = {div(worldScale.x, parentScale.x), div(worldScale.y, parentScale.y),
                        div(worldScale.z, parentScale.z)};
        markTransformDirty();
        setPosition(worldPos);
        setRotation(worldRot);
    } else {
        markTransformDirty();
    }
    bool nowActive = activeInHierarchy();
    // Moving between an active and an inactive parent changes the effective state without touching
    // active_, so the components are told here as in setActive.
    if (wasActive != nowActive && !game_->building()) {
        if (nowActive)
            game_->notifyCreated(*this);
        else
            for (auto* c : getAllInChildren<Component>(true)) game_->deliverDisable(*c);
    }
}

SceneObject* SceneObject::child(std::string_view name) const {
    // The first match in child order wins. Children waiting to be destroyed are passed over, so a
    // replacement with the same name can be found already.
    for (auto* ch : children_)
        if (ch->name_ == name && !ch->destroyPending_) return ch;
    return nullptr;
}

SceneObject* SceneObject::findPath(std::string_view path) const {
    const SceneObject* o = this;
    // Takes one name per round: "a/b" looks up a, then b below it. An empty path gives this
    // object, a trailing slash is ignored, and a missing child ends the loop with nullptr.
    while (!path.empty() && o) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        o = o->child(part);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<SceneObject*>(o);
}

int SceneObject::siblingIndex() const {
    const auto& list = parent_ ? parent_->children_ : game_->sceneRoots_;
    auto it = std::find(list.begin(), list.end(), this);
    return it == list.end() ? 0 : int(it - list.begin());
}

bool SceneObject::isDescendantOf(const SceneObject* other) const {
    // Starts at the parent, so an object is not its own descendant; setParent tests that case
    // separately.
    for (const SceneObject* o = parent_; o; o = o->parent_)
        if (o == other) return true;
    return false;
}

// ---------------------------------------------------------------- components

Component* SceneObject::addComponent(const TypeInfo& type) {
    auto c = type.create();
    Component* raw = c.get();
    attach(std::move(c), type);
    // While building, or on an inactive object, the component is only attached, and onCreate is
    // not called here.
    if (!game_->building() && activeInHierarchy()) {
        raw->created_ = true;
        raw->onCreate();
        // Tested after onCreate, since that call may have disabled or removed the component.
        if (raw->enabled_ && !raw->destroyed_) game_->deliverEnable(*raw);
    }
    return raw;
}

void SceneObject::attach(std::unique_ptr<Component> c, const TypeInfo& type) {
    // Owner and type are set before the component is registered, so the Game receives it with both
    // in place.
    c->owner_ = this;
    c->type_ = &type;
    game_->registerComponent(c.get());
    components_.push_back(std::move(c));
}

// Returns the first match in the order of attachment. A removed component can still be in the
// list, hence the check for destroyed.
Component* SceneObject::get(const TypeInfo& type) const {
    for (auto& c : components_)
        if (!c->destroyed() && type.isInstance(c.get())) return c.get();
    return nullptr;
}

void SceneObject::removeComponent(Component* c) {
    if (!c || c->destroyed_ || &c->object() != this) return;
    // The flag hides the component from get() at once, while the object itself stays in
    // components_ for now. It also makes a second call return early, so the component is queued
    // once.
    c->destroyed_ = true;
    game_->componentDestroyQueue_.push_back(c);
}

int SceneObject::sendMessage(std::string_view name, const Arg& arg) {
    // The receivers are taken first (components added by a receiver wait for the next message),
    // and only those whose class takes the message: most messages find none, and cost no list.
    struct Target {
        ComponentHandle handle;
        const MethodInfo* method;
    };
    // The first eight receivers fit on the stack without an allocation; with ten, numbers 8 and 9
    // go to moreTargets[0] and [1].
    constexpr size_t kInline = 8;
    Target inlineTargets[kInline];
    std::vector<Target> moreTargets;
    size_t count = 0;
    for (auto& c : components_) {
        const MethodInfo* m = c->type().method(name);
        if (!m) continue;
        if (count < kInline)
            inlineTargets[count] = {c->handle(), m};
        else
            moreTargets.push_back({c->handle(), m});
        ++count;
    }
    int called = 0;
    for (size_t i = 0; i < count; ++i) {
        const Target& t = i < kInline ? inlineTargets[i] : moreTargets[i - kInline];
        // Handles are resolved again just before each call, because an earlier receiver may have
        // destroyed or disabled a later one.
        Component* c = game_->resolve(t.handle);
        if (!c || !c->enabled()) continue;
        Arg a = (t.method->argKind == ArgKind::None) ? Arg{} : arg;
        // Counts only calls that returned Ok, so the result can be lower than the number of
        // receivers found.
        if (t.method->invoke(*c, a) == CallResult::Ok) ++called;
    }
    return called;
}

int SceneObject::broadcastMessage(std::string_view name, const Arg& arg) {
    int called = sendMessage(name, arg);
    // Iterates over a copy, because a receiver may add or move children and so change children_
    // during the loop. The object itself gets the message before its children, and inactive
    // children are skipped with their subtrees.
    for (auto* ch : std::vector<SceneObject*>(children_))
        if (ch->activeInHierarchy()) called += ch->broadcastMessage(name, arg);
    return called;
}

}  // namespace kh
