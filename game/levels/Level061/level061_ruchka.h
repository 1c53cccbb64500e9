#pragma once
// The starter handle of the mower, on its cord. Dragged up and to the left it climbs along the
// handlebar and the cord pays out; let go far enough up, it is a pull (it flies to the end of
// the cord and winds back). Three pulls with the engine ready start it.
#include "engine/core/core.h"

namespace kh {

class Level061Ruchka : public Component {
public:
    ObjectRef rope;     // the starter cord; its sound is the engine's
    ObjectRef smoke;    // the exhaust smoke of the running engine
    ObjectRef kosilka;  // the mower, whose animation the running engine starts

    int engineStartCount = 0;  // pulls while the engine was ready

    void OnTouchDown(Vec2 screenPos);
    void OnTouchDrag(Vec2 screenPos);
    void OnTouchUp(Vec2 screenPos);
    /// The handle winds back to its rest on the mower, the cord with it.
    void toStartPos();

    static void describe(TypeBuilder<Level061Ruchka>& t);

protected:
    void onStart() override;

private:
    Vec2 touchDownPos;
    Vec3 startPos;
    Vec3 ropeStartScale;
};

}  // namespace kh
