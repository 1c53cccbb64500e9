#pragma once
// One of the four screws that hold the boards across the door ("shurup1" to "shurup4"). Shot
// while the gun is in hand it sparks and is gone; screws 1 and 3 hold the board `wood2`, screws
// 2 and 4 the board `wood1`, and a board falls once both of its screws are gone.
#include "engine/core/core.h"

namespace kh {

class Level009Controller;

class Level009Shurup : public Component {
public:
    ObjectRef sparks;  // the sparks of a hit, with their sound
    ObjectRef wood1;   // the lower board, with the sound of a board landing
    ObjectRef wood2;   // the upper board

    void OnTouchDown(Vec2 screenPos);
    void hideSparks();
    void playWoodAudio();
    void setOrderInLayerWood1();
    void setOrderInLayerWood2();

    static void describe(TypeBuilder<Level009Shurup>& t);

protected:
    void onStart() override;

private:
    /// Drops `board` to `y`, turned to `angle`; the second board down is drawn in front.
    void dropBoard(SceneObject& board, float y, float angle, bool otherIsDown);

    CompRef<Level009Controller> controller;
};

}  // namespace kh
