#pragma once
// A block of the sliding-block board. It moves along one axis only (lockX: up and down, lockY:
// left and right), following the finger, and only as far as the nearest things on its track
// (the sensor `objectCollider` lists them) allow: it can never pass a neighbour.
#include "engine/core/core.h"

namespace kh {

class Level021Collider;
class Level021Controller;

class Level021Block : public Component {
public:
    bool isTouch = true;                     // off: the block neither moves nor knocks
    bool lockX = false;                      // x is fixed: the block moves vertically
    bool lockY = false;                      // y is fixed: the block moves horizontally
    CompRef<Level021Collider> objectCollider;  // the sensor along this block's track

    // How far the block may move back and forth from where the drag began (world offsets).
    Vec2 dragAreaFrom;
    Vec2 dragAreaTo;

    void OnTouchDown(Vec2 screenPos);
    void OnTouchDrag(Vec2 screenPos);
    void OnTouchUp(Vec2) {}
    /// Finds the nearest neighbours ahead and behind on the track, then the drag area.
    void setFrontAndRearObj();
    /// The gaps to the neighbours become the drag area.
    void setDragArea();
    /// Another block or a wall touched: a knock.
    void OnTriggerEnter(SceneObject* other);

    static void describe(TypeBuilder<Level021Block>& t);

protected:
    void onCreate() override;

private:
    Vec2 objectStartPos;
    bool isLimited = false;
    Vec3 touchDragStartPos;
    Vec3 dragStartPos;
    ObjectRef FrontObj;
    ObjectRef RearObj;
    Level021Controller* controller = nullptr;
};

}  // namespace kh
