/*
 * Toggles the plaque between its starting place and an enlarged view, then hands it to the door
 * once the code is right. onStart saves the scale and position that deskBack returns to. From
 * onOpenDoor on, isDoorOpen makes scaleDesk return at once, so a tap can't start a new zoom.
 */
#include "game/levels/Level095/level095_controller.h"

#include "engine/tween/tweens.h"

namespace kh {

namespace {
constexpr float kZoomSeconds = 0.5f;
constexpr float kBackSeconds = 0.3f;
constexpr float kFixDelay = 0.4f;
constexpr Vec3 kZoomScale{1.2f, 1.2f, 1};
constexpr float kZoomZ = -3;
}  // namespace

void Level095Controller::onStart() {
    deskStartScale = desk.get()->lossyScale();
    deskStartPos = desk.get()->position();
}

void Level095Controller::deskBack(float seconds) {
    tweenScale(*desk.get(), deskStartScale, seconds);
    tweenPosition(*desk.get(), deskStartPos, seconds);
}

void Level095Controller::scaleDesk() {
    if (isDoorOpen) return;
    SceneObject& plaque = *desk.get();
    if (isScaled) {
        deskBack(kZoomSeconds);
    } else {
        Vec3 p = plaque.position();
        tweenScale(plaque, kZoomScale, kZoomSeconds);
        tweenPosition(plaque, {p.x, p.y, kZoomZ}, kZoomSeconds);
    }
    isScaled = !isScaled;
}

void Level095Controller::onOpenDoor() {
    isDoorOpen = true;
    // A plaque that is not zoomed needs no way back, so it is fixed to the door without delay.
    if (!isScaled) {
        deskToDoor();
        return;
    }
    deskBack(kBackSeconds);
    // The way back takes 0.3 s and the change of parent waits 0.4 s, so the plaque has 0.1 s to
    // spare before the door carries it.
    invoke(&Level095Controller::deskToDoor, kFixDelay);
}

void Level095Controller::deskToDoor() { desk.get()->setParent(door.get()); }

void Level095Controller::describe(TypeBuilder<Level095Controller>& t) {
    t.field("desk", &Level095Controller::desk).required().field("door", &Level095Controller::door).required();
    t.state("isScaled", &Level095Controller::isScaled).state("isDoorOpen", &Level095Controller::isDoorOpen);
    t.method("scaleDesk", &Level095Controller::scaleDesk)
        .method("onOpenDoor", &Level095Controller::onOpenDoor)
        .method("deskToDoor", &Level095Controller::deskToDoor);
}

KH_COMPONENT(Level095Controller)

}  // namespace kh
