/*
 * Moves a block along its one free axis and keeps it between its neighbours. A touch picks the
 * nearest object on each side from the sensor's list, turns the two gaps into a drag area and
 * records where block and finger were. Each drag event then computes the position from those
 * stored values, so the limits stay as they were at the touch and aren't measured again during the
 * drag. The knock on contact is separate and only plays a sound.
 */
#include "game/levels/Level021/level021_block.h"

#include <cmath>

#include "engine/input/screen_mapping.h"
#include "engine/physics/box_collider.h"
#include "game/interaction/drag_listener.h"
#include "game/levels/Level021/level021_collider.h"
#include "game/levels/Level021/level021_controller.h"

namespace kh {

namespace {
/// The box collider's full size along the block's axis, its scale included.
float extent(const SceneObject& o, bool vertical) {
    // fabs keeps the length positive for a mirrored object: size 2 at scale -0.5 gives 1.
    auto* box = o.get<BoxCollider>();
    if (!box) {
        logError("Level021Block: no BoxCollider on " + o.path());
        // With 0 the object counts as a point, and the gap is measured to its centre.
        return 0;
    }
    Vec3 s = o.localScale();
    return vertical ? box->size.y * std::fabs(s.y) : box->size.x * std::fabs(s.x);
}

float distance2D(Vec3 a, Vec3 b) { return std::hypot(a.x - b.x, a.y - b.y); }
}  // namespace

void Level021Block::onCreate() {
    // Looked up once and kept as a plain pointer. Without a controller the block still moves, only
    // silently, which is why each use tests it.
    controller = game().findComponent<Level021Controller>(true);
    if (!controller) logError("Level021Block: the scene has no Level021Controller");
}

void Level021Block::OnTouchDown(Vec2 screenPos) {
    if (!isTouch) return;
    if (controller) controller->playTouchAudio();
    // Must run while the block is still at its starting place, because the drag area holds offsets
    // from there.
    setFrontAndRearObj();
    Vec3 at = object().position();
    objectStartPos = {at.x, at.y};
    dragStartPos = at;
    // The block's offset from the finger, so that it doesn't jump to the fingertip: a block at x 1
    // touched at x 1.25 keeps -0.25.
    touchDragStartPos = at - screenMappingOf(game()).screenToWorld(screenPos);
    isLimited = true;
}

void Level021Block::OnTouchDrag(Vec2 screenPos) {
    auto* box = object().get<BoxCollider>();
    // The collider is tested on every event, so switching it off stops a drag already under way.
    if (!isTouch || !box || !box->colliderEnabled()) return;
    Vec3 w = screenMappingOf(game()).screenToWorld(screenPos);
    object().setPosition(dragTarget(w, touchDragStartPos, objectStartPos, dragAreaFrom, dragAreaTo, isLimited, lockX,
                                    lockY, dragStartPos));
}

void Level021Block::setFrontAndRearObj() {
    // Cleared first, so a neighbour from the last drag can't limit this one.
    FrontObj = ObjectRef();
    RearObj = ObjectRef();
    Level021Collider* track = objectCollider.get();
    if (!track) {
        logError("Level021Block: " + object().path() + " has no objectCollider");
        return;
    }
    Vec3 me = object().position();
    for (const ObjectRef& ref : track->colideObj) {
        SceneObject* o = ref.get();
        if (!o || o == &object() || (!lockX && !lockY)) continue;
        Vec3 p = o->position();
        // The sign picks the side. For a vertical block at y 0 with others at 1, 2.5 and -1.5,
        // front becomes the one at 1 and rear the one at -1.5.
        float along = lockX ? p.y - me.y : p.x - me.x;
        if (along == 0) continue;
        ObjectRef& side = along > 0 ? FrontObj : RearObj;
        // The nearer candidate wins; of equal distances the earlier stays.
        SceneObject* held = side.get();
        if (!held || distance2D(p, me) < distance2D(held->position(), me)) side = ObjectRef(o);
    }
    setDragArea();
}

void Level021Block::setDragArea() {
    if (!lockX && !lockY) return;
    const bool vertical = lockX;
    SceneObject& me = object();
    const float half = extent(me, vertical) / 2;
    auto gapTo = [&](const ObjectRef& ref) -> float {
        SceneObject* o = ref.get();
        // Every track ends in walls; without a neighbour on a side the block does not move that way.
        if (!o) return 0;
        float d = vertical ? std::fabs(o->position().y - me.position().y) : std::fabs(o->position().x - me.position().x);
        // Centre distance less both half sizes leaves the free space: centres 2.5 apart with sizes
        // 2 and 1 give 2.5 - 1 - 0.5 = 1.
        return d - half - extent(*o, vertical) / 2;
    };
    float rear = gapTo(RearObj);
    float front = gapTo(FrontObj);
    // Overlapping boxes give a negative gap, which becomes 0. So from is never above 0 and to
    // never below it, and the starting place stays within the area.
    float from = rear < 0 ? 0 : -rear;
    float to = front <= 0 ? 0 : front;
    if (vertical) {
        dragAreaFrom = {0, from};
        dragAreaTo = {0, to};
    } else {
        dragAreaFrom = {from, 0};
        dragAreaTo = {to, 0};
    }
}

void Level021Block::OnTriggerEnter(SceneObject* other) {
    if (!other) return;
    const std::string& name = other->name();
    // Matches part of the name, so "button_boss" knocks too.
    if (name.find("border") == std::string::npos && name.find("button") == std::string::npos) return;
    if (controller) controller->playDeskAudio();
}

void Level021Block::describe(TypeBuilder<Level021Block>& t) {
    t.field("isTouch", &Level021Block::isTouch)
        .field("lockX", &Level021Block::lockX)
        .field("lockY", &Level021Block::lockY)
        .field("objectCollider", &Level021Block::objectCollider).required();
    t.state("dragAreaFrom", &Level021Block::dragAreaFrom).state("dragAreaTo", &Level021Block::dragAreaTo);
    t.method("setFrontAndRearObj", &Level021Block::setFrontAndRearObj).method("setDragArea", &Level021Block::setDragArea);
    t.message("OnTouchDown", &Level021Block::OnTouchDown)
        .message("OnTouchDrag", &Level021Block::OnTouchDrag)
        .message("OnTouchUp", &Level021Block::OnTouchUp);
    t.message("OnTriggerEnter", &Level021Block::OnTriggerEnter);
}

KH_COMPONENT(Level021Block)

}  // namespace kh
