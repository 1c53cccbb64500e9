#include "game/interaction/drag_listener.h"

#include "engine/input/screen_mapping.h"
#include "engine/physics/collider.h"

namespace kh {

namespace {
bool colliderAllows(const SceneObject& o) {
    Collider* c = o.get<Collider>();
    return !c || c->colliderEnabled();
}
}  // namespace

void DragListener::onCreate() { objectStartPos = object().position().xy(); }

void DragListener::OnTouchDown(Vec2 screenPos) {
    if (!isTouch) return;
    dragStartPos = object().position();
    touchDragStartPos = dragStartPos - screenMappingOf(game()).screenToWorld(screenPos);
    isLimited = dragAreaFrom.length() >= 0.00001f || dragAreaTo.length() >= 0.00001f;
}

void DragListener::OnTouchDrag(Vec2 screenPos) {
    if (!isTouch || !colliderAllows(object())) return;
    Vec3 w = screenMappingOf(game()).screenToWorld(screenPos);
    float x = w.x + touchDragStartPos.x;
    float y = w.y + touchDragStartPos.y;
    if (isLimited) {
        if (!lockX) {
            if (x < objectStartPos.x + dragAreaFrom.x)
                x = objectStartPos.x + dragAreaFrom.x;
            else if (x > objectStartPos.x + dragAreaTo.x)
                x = objectStartPos.x + dragAreaTo.x;
        }
        if (!lockY) {
            if (y < objectStartPos.y + dragAreaFrom.y)
                y = objectStartPos.y + dragAreaFrom.y;
            else if (y > objectStartPos.y + dragAreaTo.y)
                y = objectStartPos.y + dragAreaTo.y;
        }
    }
    if (lockX) x = dragStartPos.x;
    if (lockY) y = dragStartPos.y;
    object().setPosition({x, y, w.z + touchDragStartPos.z});
}

void DragListener::describe(TypeBuilder<DragListener>& t) {
    t.field("isTouch", &DragListener::isTouch)
        .field("lockX", &DragListener::lockX)
        .field("lockY", &DragListener::lockY)
        .field("dragAreaFrom", &DragListener::dragAreaFrom)
        .field("dragAreaTo", &DragListener::dragAreaTo);
    t.message("OnTouchDown", &DragListener::OnTouchDown)
        .message("OnTouchDrag", &DragListener::OnTouchDrag)
        .message("OnTouchUp", &DragListener::OnTouchUp);
}

KH_COMPONENT(DragListener)

}  // namespace kh
