/*
 * Maps on and off to one of four aspects of the object. The named shortcuts pass a fixed aspect to
 * setState, while turnOn, turnOff and switchState work on targetObject, and runAction picks one of
 * these three by targetAction. Reading and writing go through matching switches in isEnabled and
 * setState, so a new aspect needs a case in both.
 */
#include "game/interaction/object_events.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/sprite.h"

namespace kh {

// Logs and carries on: an absent component makes the switch a no-op rather than a failure.
void ObjectEvents::missing(const char* what) const {
    logLine(std::string("ObjectEvents: no ") + what + " on " + object().path());
}

void ObjectEvents::setState(Object component, bool on) {
    switch (component) {
        case Object::SceneObject:
            object().setActive(on);
            return;
        case Object::Sprite:
            if (auto* sprite = object().get<Sprite>())
                sprite->setVisible(on);
            else
                missing("Sprite");
            return;
        case Object::Collider:
            if (auto* collider = object().get<Collider>())
                collider->setColliderEnabled(on);
            else
                missing("Collider");
            return;
        case Object::PhysicsBody:
            // Off does not remove the body; it becomes kinematic, so forces and gravity stop
            // moving it.
            if (auto* body = object().get<Rigidbody>())
                body->setBodyType(on ? BodyType::Dynamic : BodyType::Kinematic);
            else
                missing("Rigidbody");
            return;
    }
}

// A missing component reads as off without a log line here. switchState then asks for on, and
// setState logs what is missing.
bool ObjectEvents::isEnabled() const {
    switch (targetObject) {
        // Reads the object's own flag, the one setActive writes, so an inactive parent does not
        // upset switchState.
        case Object::SceneObject: return object().activeSelf();
        case Object::Sprite: {
            auto* sprite = object().get<Sprite>();
            return sprite && sprite->visible;
        }
        case Object::Collider: {
            auto* collider = object().get<Collider>();
            return collider && collider->colliderEnabled();
        }
        case Object::PhysicsBody: {
            auto* body = object().get<Rigidbody>();
            return body && body->bodyType == BodyType::Dynamic;
        }
    }
    // Reached only when targetObject holds a value outside the enum, since each case above
    // returns.
    logLine("ObjectActivity: Target - not handled!");
    return false;
}

void ObjectEvents::runAction() {
    switch (targetAction) {
        case Action::Off: turnOff(); return;
        case Action::On: turnOn(); return;
        case Action::Swith: switchState(); return;
    }
}

void ObjectEvents::playSound() { playSoundOf(&object()); }

void ObjectEvents::describe(TypeBuilder<ObjectEvents>& t) {
    t.field("targetObject", &ObjectEvents::targetObject).field("targetAction", &ObjectEvents::targetAction);
    // The cast picks the one-argument overload, so a caller by name switches targetObject's aspect
    // and cannot choose another.
    t.method("setState", static_cast<void (ObjectEvents::*)(bool)>(&ObjectEvents::setState))
        .method("isEnabled", &ObjectEvents::isEnabled)
        .method("turnOn", &ObjectEvents::turnOn)
        .method("turnOff", &ObjectEvents::turnOff)
        .method("switchState", &ObjectEvents::switchState)
        .method("runAction", &ObjectEvents::runAction)
        .method("objectOn", &ObjectEvents::objectOn)
        .method("objectOff", &ObjectEvents::objectOff)
        .method("spriteOn", &ObjectEvents::spriteOn)
        .method("spriteOff", &ObjectEvents::spriteOff)
        .method("colliderOn", &ObjectEvents::colliderOn)
        .method("colliderOff", &ObjectEvents::colliderOff)
        .method("rigidbodyOn", &ObjectEvents::rigidbodyOn)
        .method("rigidbodyOff", &ObjectEvents::rigidbodyOff)
        .method("playSound", &ObjectEvents::playSound);
}

KH_COMPONENT(ObjectEvents)

}  // namespace kh
