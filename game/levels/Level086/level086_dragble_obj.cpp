/*
 * Lets an object be picked up, returned or burnt. The box collider doubles as the burning flag:
 * OnTriggerEnter switches it off on contact with "fire", and OnTouchUp then leaves the object
 * alone. After a 0.3 s move onto objectCopy, deactivateObj shows the copy, tells the controller
 * and removes the object.
 */
#include "game/levels/Level086/level086_dragble_obj.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/box_collider.h"
#include "engine/render/sprite.h"
#include "engine/tween/tweens.h"
#include "game/levels/Level086/level086_controllers.h"

namespace kh {

void Level086DragbleObj::onStart() {
    Level086Controllers* found = game().findComponent<Level086Controllers>(true);
    if (!found) logError("Level086DragbleObj: the scene has no Level086Controllers");
    else controller = CompRef<Level086Controllers>(found);
    // This is the place OnTouchUp returns to, so the object must already lie at its resting
    // position when it starts.
    startPosition = object().localPosition();
}

void Level086DragbleObj::setDrawingOrder(int order) {
    if (auto* sprite = object().get<Sprite>()) sprite->sortingOrder = order;
    else logError("Level086DragbleObj: no sprite on " + object().path());
}

// A missing collider counts as disabled, so such an object would not spring back either.
bool Level086DragbleObj::colliderEnabled() const {
    auto* collider = object().get<BoxCollider>();
    return collider && collider->colliderEnabled();
}

void Level086DragbleObj::OnTouchDown(Vec2) {
    tweenScale(object(), {1.1f, 1.1f, 1}, 0.2f);
    setDrawingOrder(2);
    playSoundOf(&object());
}

void Level086DragbleObj::OnTouchUp(Vec2) {
    // Once the fire has taken the object, letting go must not pull it back to startPosition or
    // undo its scaling.
    if (!colliderEnabled()) return;
    tweenScale(object(), {1, 1, 1}, 0.2f);
    tweenPosition(object(), startPosition, 0.5f);
    setDrawingOrder(1);
    playSoundOf(&object());
}

void Level086DragbleObj::OnTriggerEnter(SceneObject* other) {
    if (!other || other->name() != "fire") return;
    // Switched off before the tweens begin, both to mark the object as burning and to keep it from
    // entering the fire twice.
    if (auto* collider = object().get<BoxCollider>()) collider->setColliderEnabled(false);
    SceneObject& copy = *objectCopy.get();
    tweenPosition(object(), copy.localPosition(), 0.3f);
    tweenScale(object(), copy.localScale(), 0.3f);
    // The delay equals the length of both tweens, so the copy appears when the object already
    // covers it in place and size.
    invoke(&Level086DragbleObj::deactivateObj, 0.3f);
}

void Level086DragbleObj::deactivateObj() {
    SceneObject& copy = *objectCopy.get();
    copy.setActive(true);
    // The copy is a separate object, so its one-second fade goes on after this object has been
    // deactivated below.
    tweenColor(copy, {1, 1, 1, 0}, 1);
    if (Level086Controllers* c = controller.get()) c->icicleScale2();
    object().setActive(false);
}

void Level086DragbleObj::describe(TypeBuilder<Level086DragbleObj>& t) {
    t.field("objectCopy", &Level086DragbleObj::objectCopy).required();
    t.method("deactivateObj", &Level086DragbleObj::deactivateObj);
    t.message("OnTouchDown", &Level086DragbleObj::OnTouchDown)
        .message("OnTouchUp", &Level086DragbleObj::OnTouchUp)
        .message("OnTriggerEnter", &Level086DragbleObj::OnTriggerEnter);
}

KH_COMPONENT(Level086DragbleObj)

}  // namespace kh
