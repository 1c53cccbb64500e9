#pragma once
// A stone at the foot of the scaffold. Held, it runs the power meter; let go, it is thrown up
// by the meter's height and falls back, unless it lands on the scaffold, where it stays.
#include "engine/core/core.h"

namespace kh {

class Level050Controller;

class Level050Stone : public Component {
public:
    ObjectRef hp;          // the power meter's bar (scaled in y from its foot)
    ObjectRef scripAudio;  // the creak of the loaded scaffold
    ObjectRef power;       // the power meter

    void OnTouchDown(Vec2 screenPos);
    void OnTouchUp(Vec2 screenPos);
    void OnTriggerEnter(SceneObject* other);
    void movehpTop();
    void movehpBottom();
    void stoneToBottom();
    void enableCollider();
    void checkFinish();
    void showSmoke();
    void hideSmoke();
    void openDoor();

    static void describe(TypeBuilder<Level050Stone>& t);

protected:
    void onStart() override;

private:
    void setBarHeight(float y, float seconds);

    Vec3 startPos;
    bool isFinishPos = false;
    CompRef<Level050Controller> controller;
};

}  // namespace kh
