/*
 * Gives every camera found at start the same fixed aspect, whichever object holds it.
 */
#include "game/interaction/camera_ratio.h"

#include "engine/render/camera.h"

namespace kh {

void CameraAspect::onStart() {
    game().forEachObject([](SceneObject& o) {
        for (Camera* camera : o.getAll<Camera>()) camera->setAspect(kAspect);
    });
}

KH_COMPONENT(CameraAspect)

}  // namespace kh
