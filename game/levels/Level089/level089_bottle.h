#pragma once
// The bottle the barman slides along the counter (a DragListener on it moves it). Let go over
// the gunman's head ("headCollider") before he has shot, it knocks him out: he runs off
// bleeding and the door opens. Anywhere else, or too late, it slides back along the counter.
#include "engine/core/core.h"
#include "engine/render/picture_field.h"

namespace kh {

class Level089Controller;

class Level089Bottle : public Component {
public:
    ObjectRef killer;
    ObjectRef blood;      // drawn on the gunman's head once hit (inactive at start)
    Picture sprKillerRun;

    void OnTouchDown(Vec2 screenPos);
    void OnTouchUp(Vec2 screenPos);
    void OnTriggerEnter(SceneObject* other);
    void OnTriggerExit(SceneObject* other);
    void playGlassAudio();
    void hideKiller();
    void openDoor();

    static void describe(TypeBuilder<Level089Bottle>& t);

protected:
    void onStart() override;

private:
    Vec3 startPos;
    bool isCollised = false;  // over the gunman's head
    CompRef<Level089Controller> controller;  // the controller on "Items"
};

}  // namespace kh
