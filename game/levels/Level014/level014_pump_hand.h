#pragma once
// The pump handle (a DragListener and a box collider on the same object). Dragged onto the
// pump it stays there; then each pull (a drag of more than 20 pixels to the right) works the
// pump: without the hose the water only spurts out of the spout and falls back, with the hose
// the water level sinks, and the pull that starts at the bottom mark drains the cellar.
#include "engine/core/core.h"

namespace kh {

class Level014Controller;

class Level014PumpHand : public Component {
public:
    ObjectRef water_stolb;  // the jet of water out of the spout
    ObjectRef water;        // the water surface of the flooded cellar

    void OnTouchDown(Vec2 screenPos);
    void OnTouchDrag(Vec2 screenPos);
    void OnTouchUp(Vec2 screenPos);
    void OnTriggerEnter(SceneObject* other);
    void OnTriggerExit(SceneObject* other);
    void showWaterStolb();
    void hideWaterStolb();
    /// The cellar is dry: the controller opens the door.
    void openDoor();

    static void describe(TypeBuilder<Level014PumpHand>& t);

protected:
    void onStart() override;

private:
    /// One pull of the fitted handle.
    void pump();
    /// Released somewhere: back on the shelf, or fixed on the pump when it is over it.
    void release();

    Vec3 startScale;
    Vec3 startPos;
    float touchDownPosX = 0;
    bool isCollisionWithPump = false;
    bool isNeedPos = false;  // fixed on the pump
    bool isDragged = false;  // a pull is in progress
    Level014Controller* controller = nullptr;
};

}  // namespace kh
