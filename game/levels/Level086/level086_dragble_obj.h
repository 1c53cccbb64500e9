#pragma once
// On each thing that can be burnt (a DragListener on the same object moves it): picked up it
// grows a little and comes to the front; let go away from the fire it springs back; dropped
// into the fire it settles on its burning picture, which fades, and the controller hears of it.
#include "engine/core/core.h"

namespace kh {

class Level086Controllers;

class Level086DragbleObj : public Component {
public:
    ObjectRef objectCopy;  // its burning picture in the fire (inactive at start)

    void OnTouchDown(Vec2 screenPos);
    void OnTouchUp(Vec2 screenPos);
    /// Dropped into the fire (the trigger area "fire").
    void OnTriggerEnter(SceneObject* other);
    /// It has burnt: the burning picture fades and the object goes.
    void deactivateObj();

    static void describe(TypeBuilder<Level086DragbleObj>& t);

protected:
    void onStart() override;

private:
    void setDrawingOrder(int order);
    bool colliderEnabled() const;

    Vec3 startPosition;
    CompRef<Level086Controllers> controller;
};

}  // namespace kh
