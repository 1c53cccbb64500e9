#pragma once
// A physics body on its object: static, kinematic (moved by the game or by its velocity) or
// dynamic (moved by gravity, forces and contacts; its pose is written back to the object after
// every physics step). It moves the colliders of its own object, not those of child objects.
// Settings changed as fields take effect at the next physics step.
#include "engine/core/core.h"

namespace kh {

enum class BodyType { Static, Kinematic, Dynamic };
KH_ENUM_NAMES(BodyType, "Static", "Kinematic", "Dynamic");

class Rigidbody : public Component {
public:
    BodyType bodyType = BodyType::Dynamic;
    float gravityScale = 1;
    float mass = 0;  // 0: from the colliders' density
    float linearDamping = 0;
    float angularDamping = 0.05f;
    bool fixedRotation = false;
    bool simulated = true;  // false takes the body and its object's colliders out of the world

    /// Linear velocity in world units per second; (0, 0) while the body is not in a world.
    Vec2 velocity() const;
    /// Sets the linear velocity (ignored while the body is not in a world).
    void setVelocity(Vec2 v);
    /// A force for the next physics step; forces added before one step add up.
    void addForce(Vec2 force);
    /// Angular velocity in degrees per second, counter-clockwise.
    void setAngularVelocity(float degPerSecond);
    void setBodyType(BodyType type);
    void setGravityScale(float scale);
    void setSimulated(bool on);

    void makeDynamic() { setBodyType(BodyType::Dynamic); }
    void makeKinematic() { setBodyType(BodyType::Kinematic); }
    void makeStatic() { setBodyType(BodyType::Static); }
    /// Zero linear and angular velocity.
    void stop();

    /// The force gathered by addForce since the last step; clears it.
    Vec2 takePendingForce();

    static void describe(TypeBuilder<Rigidbody>& t);

protected:
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    friend class PhysicsSystem;
    void settingsChanged();
    Vec2 pendingForce_;
    bool inWorld_ = false;  // registered with the scene's PhysicsSystem
};

}  // namespace kh
