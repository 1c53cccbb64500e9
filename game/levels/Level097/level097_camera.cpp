/*
 * Moves the camera onto the bag when it enters the bag's trigger, reports that to the
 * Level097Controller on "Items" and switches the camera's own collider off.
 */
#include "game/levels/Level097/level097_camera.h"

#include "engine/physics/collider.h"
#include "engine/tween/tweens.h"
#include "game/levels/Level097/level097_controller.h"

namespace kh {

void Level097Camera::OnTriggerEnter(SceneObject* other) {
    if (!other || other->name() != "bag") return;
    Vec3 b = other->position();
    tweenPosition(object(), {b.x, b.y + 0.1f, 0.1f}, 0.1f);
    SceneObject* items = game().find("Items");
    if (auto* controller = items ? items->get<Level097Controller>() : nullptr) {
        // checkFinish reads this flag, so it has to be set first; the door still waits for the car
        // and the cigarette.
        controller->isCameraToBag = true;
        controller->checkFinish();
    } else {
        logError("Level097Camera: \"Items\" has no Level097Controller");
    }
    if (auto* collider = object().get<Collider>()) collider->setColliderEnabled(false);
}

void Level097Camera::describe(TypeBuilder<Level097Camera>& t) {
    t.message("OnTriggerEnter", &Level097Camera::OnTriggerEnter);
}

KH_COMPONENT(Level097Camera)

}  // namespace kh
