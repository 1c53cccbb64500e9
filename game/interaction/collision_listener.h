#pragma once
// Runs its events when its object's physical contact or trigger area begins, ends or lasts,
// optionally only for one other object.
#include "game/interaction/event_listener.h"

namespace kh {

class CollisionListener : public EventListener {
public:
    enum class Type { Collision, Trigger };
    enum class Method { Enter, Exit, Stay };

    Type type = Type::Collision;
    Method method = Method::Enter;
    ObjectRef targetObject;  // none: any object

    /// Runs the events when `collisionObject` is the target (or no target is set).
    void OnAction(SceneObject* collisionObject);

    void OnCollisionEnter(SceneObject* other) { react(Type::Collision, Method::Enter, other); }
    void OnCollisionExit(SceneObject* other) { react(Type::Collision, Method::Exit, other); }
    void OnCollisionStay(SceneObject* other) { react(Type::Collision, Method::Stay, other); }
    void OnTriggerEnter(SceneObject* other) { react(Type::Trigger, Method::Enter, other); }
    void OnTriggerExit(SceneObject* other) { react(Type::Trigger, Method::Exit, other); }
    void OnTriggerStay(SceneObject* other) { react(Type::Trigger, Method::Stay, other); }

    static void describe(TypeBuilder<CollisionListener>& t);

private:
    void react(Type t, Method m, SceneObject* other);
};

KH_ENUM_NAMES(CollisionListener::Type, "Collision", "Trigger");
KH_ENUM_NAMES(CollisionListener::Method, "Enter", "Exit", "Stay");

}  // namespace kh
