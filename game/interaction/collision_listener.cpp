/*
 * Reduces six physics messages to one test: each handler passes its kind and phase to react, which
 * lets only the configured pair through to OnAction. OnAction then filters by target and runs the
 * inherited event list.
 */
#include "game/interaction/collision_listener.h"

namespace kh {

void CollisionListener::react(Type t, Method m, SceneObject* other) {
    if (type == t && method == m) OnAction(other);
}

void CollisionListener::OnAction(SceneObject* collisionObject) {
    SceneObject* target = targetObject.get();
    // The id is tested rather than the pointer, so a target that was set but no longer resolves
    // does not turn into "any object".
    if (!targetObject.id().valid() || target == collisionObject) executeEvents();
}

void CollisionListener::describe(TypeBuilder<CollisionListener>& t) {
    t.inherit<EventListener>();
    t.field("type", &CollisionListener::type)
        .field("method", &CollisionListener::method)
        .field("targetObject", &CollisionListener::targetObject);
    t.method("OnAction", &CollisionListener::OnAction);
    t.message("OnCollisionEnter", &CollisionListener::OnCollisionEnter)
        .message("OnCollisionExit", &CollisionListener::OnCollisionExit)
        .message("OnCollisionStay", &CollisionListener::OnCollisionStay)
        .message("OnTriggerEnter", &CollisionListener::OnTriggerEnter)
        .message("OnTriggerExit", &CollisionListener::OnTriggerExit)
        .message("OnTriggerStay", &CollisionListener::OnTriggerStay);
}

KH_COMPONENT(CollisionListener)

}  // namespace kh
