#pragma once
// A switch for one aspect of its own object (the object, its sprite, its collider, its physics
// body), for event lists, delayed calls and level scripts to turn on, off or over.
#include "engine/core/core.h"

namespace kh {

class ObjectEvents : public Component {
public:
    /// The aspect switched, and what "enabled" means for it.
    enum class Object {
        SceneObject,  // the object's own active flag
        Sprite,       // the sprite is visible
        Collider,     // the collider is enabled
        PhysicsBody,  // the body is dynamic (off: kinematic)
    };
    enum class Action { Off, On, Swith };

    Object targetObject = Object::SceneObject;
    Action targetAction = Action::Off;

    /// Switches one aspect on or off; a value outside the list does nothing.
    void setState(Object component, bool isEnabled);
    /// setState of targetObject.
    void setState(bool isEnabled) { setState(targetObject, isEnabled); }
    /// The state of targetObject's aspect; false (and a log line) for a value outside the list.
    bool isEnabled() const;

    void turnOn() { setState(true); }
    void turnOff() { setState(false); }
    void switchState() { setState(!isEnabled()); }
    /// turnOff, turnOn or switchState, by targetAction.
    void runAction();

    void objectOn() { setState(Object::SceneObject, true); }
    void objectOff() { setState(Object::SceneObject, false); }
    void spriteOn() { setState(Object::Sprite, true); }
    void spriteOff() { setState(Object::Sprite, false); }
    void colliderOn() { setState(Object::Collider, true); }
    void colliderOff() { setState(Object::Collider, false); }
    void rigidbodyOn() { setState(Object::PhysicsBody, true); }
    void rigidbodyOff() { setState(Object::PhysicsBody, false); }

    /// Plays the AudioSource of its object; logs an error naming the object when there is none.
    void playSound();

    static void describe(TypeBuilder<ObjectEvents>& t);

private:
    void missing(const char* what) const;
};

KH_ENUM_NAMES(ObjectEvents::Object, "SceneObject", "Sprite", "Collider", "PhysicsBody");
KH_ENUM_NAMES(ObjectEvents::Action, "Off", "On", "Swith");

}  // namespace kh
