/*
 * Turns the dial for one touched hole and reports back once the wheel is home. A touch adds the
 * digit to the controller's currentPass and sets isRotate, and onUpdate then turns the wheel until
 * the "stoper" trigger is met. Two delayed calls follow: toStarRot after 0.5 s, and enableCollider
 * a second later, which frees the other holes and has the number checked.
 */
#include "game/levels/Level082/level082_cifri.h"

#include "engine/audio/audio_source.h"
#include "engine/render/sprite.h"
#include "game/levels/Level082/level082_controller.h"

namespace kh {

namespace {
/// An angle in degrees taken from 0 up to 360.
float from0To360(float degrees) {
    // fmod keeps the sign of its input, so -4 stays -4 here and becomes 356 below.
    float a = std::fmod(degrees, 360.0f);
    return a < 0 ? a + 360.0f : a;
}
}  // namespace

void Level082Cifri::onStart() {
    controller = game().findComponent<Level082Controller>(true);
    if (!controller) logError("Level082Cifri: the scene has no Level082Controller");
}

void Level082Cifri::OnTouchDown(Vec2) {
    if (isRotate || isToStartRot || !controller) return;
    if (auto* sprite = object().get<Sprite>()) sprite->show();
    controller->clickGameObjName = object().name();
    isRotate = true;
    controller->enableCollider(false, object().name());
    controller->currentPass += object().name();
}

void Level082Cifri::onUpdate() {
    if (!isRotate && !isToStartRot) return;
    SceneObject& wheel = *nomera.get();
    float angle = from0To360(wheel.localRotation().z);
    if (isRotate) {
        wheel.setLocalRotation({0, 0, angle - 4});
    } else {
        wheel.setLocalRotation({0, 0, angle + 6});
        float back = from0To360(wheel.localRotation().z);
        // The window is as wide as the step, so the wheel can't jump over home: 260 climbs to 356,
        // then 362 reads as 2 and snaps to 0.
        if (back >= 0 && back <= 6) {
            wheel.setLocalRotation({0, 0, 0});
            isToStartRot = false;
        }
    }
}

void Level082Cifri::OnTriggerEnter(SceneObject* other) {
    if (!other || other->name() != "stoper" || !controller) return;
    // Other holes may pass the stop as the wheel turns; just the touched one counts.
    if (object().name() != controller->clickGameObjName) return;
    controller->phoneSource->play();
    controller->clickGameObjName.clear();
    isRotate = false;
    invoke(&Level082Cifri::toStarRot, 0.5f);
}

void Level082Cifri::toStarRot() {
    isToStartRot = true;
    if (controller) controller->phoneNumberSource->play();
    invoke(&Level082Cifri::enableCollider, 1);
}

void Level082Cifri::enableCollider() {
    if (!controller) return;
    // Must come before checkFinish, which switches the holes off again after the right number.
    controller->enableCollider(true, object().name());
    if (auto* sprite = object().get<Sprite>()) sprite->hide();
    controller->checkFinish();
}

void Level082Cifri::describe(TypeBuilder<Level082Cifri>& t) {
    t.field("nomera", &Level082Cifri::nomera).required()
        .state("isRotate", &Level082Cifri::isRotate)
        .state("isToStartRot", &Level082Cifri::isToStartRot);
    t.method("toStarRot", &Level082Cifri::toStarRot).method("enableCollider", &Level082Cifri::enableCollider);
    t.message("OnTouchDown", &Level082Cifri::OnTouchDown).message("OnTriggerEnter", &Level082Cifri::OnTriggerEnter);
}

KH_COMPONENT(Level082Cifri)

}  // namespace kh
