#pragma once
// A named node of a scene: active flag, tag, layer, transform, parent and children, components.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/arg.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object_id.h"
#include "engine/core/transform.h"

namespace kh {

class Game;
struct TypeInfo;

class SceneObject {
public:
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;
    ~SceneObject();

    Game& game() const { return *game_; }
    ObjectId id() const { return id_; }
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    int layer() const { return layer_; }
    void setLayer(int layer) { layer_ = layer; }
    /// The path from the scene root: "Items/bucket".
    std::string path() const;

    // ---- activity ----
    bool activeSelf() const { return active_; }
    bool activeInHierarchy() const {
        for (const SceneObject* o = this; o; o = o->parent_)
            if (!o->active_) return false;
        return true;
    }
    /// Activates or deactivates the object; components below it get onEnable / onDisable.
    void setActive(bool on);
    /// Marked for destruction at the end of the frame.
    bool destroyed() const { return destroyPending_; }
    bool persistent() const { return persistent_; }

    // ---- transform (rotation: Euler angles in degrees; 2D games turn about z) ----
    Vec3 localPosition() const { return local_.position; }
    Vec3 localRotation() const { return local_.rotation; }
    Vec3 localScale() const { return local_.scale; }
    void setLocalPosition(Vec3 p);
    void setLocalRotation(Vec3 eulerDeg);
    void setLocalScale(Vec3 s);
    /// World position, rotation and the scale as shown.
    Vec3 position() const;
    Vec3 rotation() const;
    Vec3 lossyScale() const;
    void setPosition(Vec3 world);
    void setRotation(Vec3 worldEulerDeg);
    const Affine& worldMatrix() const;
    Vec3 transformPoint(Vec3 local) const { return worldMatrix().apply(local); }
    Vec3 inverseTransformPoint(Vec3 world) const { return worldMatrix().inverse().apply(world); }
    /// Increases whenever the world transform may have changed (for caches in other modules).
    uint64_t transformVersion() const;

    // ---- hierarchy ----
    SceneObject* parent() const { return parent_; }
    /// Re-parents (nullptr: to the scene root); keeps the world placement unless told not to.
    void setParent(SceneObject* parent, bool keepWorld = true);
    const std::vector<SceneObject*>& children() const { return children_; }
    /// A direct child by name (inactive ones too).
    SceneObject* child(std::string_view name) const;
    /// A descendant by relative path "a/b/c".
    SceneObject* findPath(std::string_view path) const;
    int siblingIndex() const;
    bool isDescendantOf(const SceneObject* other) const;

    // ---- components ----
    template <class T>
    T* add();
    Component* addComponent(const TypeInfo& type);
    /// The first component of class T (or derived), enabled or not; nullptr when none.
    template <class T>
    T* get() const;
    template <class T>
    std::vector<T*> getAll() const;
    Component* get(const TypeInfo& type) const;
    /// The first T on this object or below it (inactive objects only when asked).
    template <class T>
    T* getInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> getAllInChildren(bool includeInactive = false) const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    /// Removes a component at the end of the frame.
    void removeComponent(Component* c);

    // ---- by-name calls ----
    /// Calls method `name` on every enabled component of this object that has it; returns how
    /// many were called. A missing receiver is no error.
    int sendMessage(std::string_view name, const Arg& arg = {});
    /// Calls `name` on this object and every active descendant.
    int broadcastMessage(std::string_view name, const Arg& arg = {});

private:
    friend class Game;
    SceneObject(Game& game, ObjectId id, std::string name);
    void attach(std::unique_ptr<Component> c, const TypeInfo& type);
    void markTransformDirty();
    void collectEnableChanges(bool wasActive);

    Game* game_;
    ObjectId id_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool active_ = true;
    bool persistent_ = false;
    bool destroyPending_ = false;
    LocalTransform local_;
    mutable Affine world_;
    mutable bool worldDirty_ = true;
    uint64_t transformVersion_ = 1;
    SceneObject* parent_ = nullptr;
    std::vector<SceneObject*> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

// ---- templates ----
template <class T>
T* SceneObject::get() const {
    for (auto& c : components_)
        if (!c->destroyed())
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
}

template <class T>
std::vector<T*> SceneObject::getAll() const {
    std::vector<T*> out;
    for (auto& c : components_)
        if (!c->destroyed())
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
}

template <class T>
T* SceneObject::getInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (auto* t = get<T>()) return t;
    for (auto* ch : children_)
        if (auto* t = ch->getInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <class T>
std::vector<T*> SceneObject::getAllInChildren(bool includeInactive) const {
    std::vector<T*> out;
    if (!includeInactive && !activeInHierarchy()) return out;
    for (auto* t : getAll<T>()) out.push_back(t);
    for (auto* ch : children_)
        for (auto* t : ch->getAllInChildren<T>(includeInactive)) out.push_back(t);
    return out;
}

template <class T>
T* Component::getComponent() const {
    return owner_->get<T>();
}

}  // namespace kh

#include "engine/core/type_registry.h"

namespace kh {
template <class T>
T* SceneObject::add() {
    return static_cast<T*>(addComponent(typeOf<T>()));
}
}  // namespace kh
