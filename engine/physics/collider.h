#pragma once
// The shared part of every collider: where the shape sits on its object, whether it is a trigger
// area, and its link to the scene's PhysicsSystem. The component's enabled flag is the collider's:
// a disabled collider is not hit by ray tests and meets nothing. Fields written at run time take
// effect at the next physics step or ray test (the setters: at once). Not registered itself:
// each shape class is.
#include "engine/core/core.h"
#include "engine/physics/physics_world.h"

namespace kh {

class PhysicsSystem;

class Collider : public Component {
public:
    Vec2 offset;             // shape centre relative to the object, before scale
    bool isTrigger = false;  // a trigger area: notices only, no physical contact
    float density = 1;       // gives a dynamic body its mass when the body's mass is 0
    float friction = 0.4f;
    float bounciness = 0;

    /// The collider's shape and settings as the physics world takes them.
    virtual ColliderDef def() const = 0;
    /// Whether `held` has the settings of def() (the enabled flag aside), when a shape can tell
    /// without making a definition; nothing when it cannot (then def() is compared).
    virtual std::optional<bool> sameSettingsAs(const ColliderDef&) const { return std::nullopt; }

    /// The enabled flag (Component::enabled).
    bool colliderEnabled() const { return enabled(); }
    /// The same as setEnabled.
    void setColliderEnabled(bool on) { setEnabled(on); }
    /// Moves the shape on its object.
    void setOffset(Vec2 o);
    /// Makes it a trigger area or a solid collider.
    void setTrigger(bool on);

    /// The physics world's id of this collider; 0 while it is not in a world.
    ColliderId colliderId() const { return id_; }

    template <class D>
    static void describeBase(TypeBuilder<D>& t) {
        t.field("offset", &D::offset)
            .field("isTrigger", &D::isTrigger)
            .field("density", &D::density)
            .field("friction", &D::friction)
            .field("bounciness", &D::bounciness);
        t.method("setColliderEnabled", &D::setColliderEnabled).method("setOffset", &D::setOffset)
            .method("setTrigger", &D::setTrigger);
    }

protected:
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
    /// A definition with the shared settings filled in.
    ColliderDef baseDef(ColliderShape shape) const;
    /// Whether `held` has the shared settings of baseDef(shape).
    bool sameBaseAs(const ColliderDef& held, ColliderShape shape) const {
        return held.shape == shape && held.isTrigger == isTrigger && held.density == density &&
               held.friction == friction && held.bounciness == bounciness && held.offset == offset;
    }
    /// Tells the world about a changed shape (size, radius, outline or offset).
    void shapeChanged();

private:
    friend class PhysicsSystem;
    ColliderId id_ = 0;
    PhysicsSystem* system_ = nullptr;  // set while the collider is in a system's world
};

}  // namespace kh
