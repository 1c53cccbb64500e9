/*
 * Handles the camera, the photo, the code lock and the star, each through its own method. The
 * camera's path depends on isPhotoExist: while it is false, a tap fires the flash for 0.2 seconds
 * and tests where the bin stands and how far it is turned. A shot that passes sets the flag, which
 * nothing here clears, so later taps bring the photo straight back.
 */
#include "game/levels/Level078/level078_controller.h"

#include "engine/physics/box_collider.h"

namespace kh {

void Level078Controller::clickToPaparazzi() {
    SceneObject* shot = photo.get();
    if (!shot) return;
    if (isPhotoExist) {
        shot->setActive(true);
        return;
    }
    if (SceneObject* burst = flash.get()) burst->setActive(true);
    invoke(&Level078Controller::disableFlash, 0.2f);

    SceneObject* bin = trash.get();
    if (!bin) return;
    float x = bin->position().x;
    float angle = wrapDegrees(bin->rotation().z);
    // x must lie strictly between 0.3 and 0.8, while 45 and 75 degrees themselves count. A bin at
    // x = 0.5 turned 60 degrees passes; at x = 0.9 it fails at any angle.
    if (x > 0.3f && x < 0.8f && angle >= 45 && angle <= 75) {
        shot->setActive(true);
        isPhotoExist = true;
    }
}

void Level078Controller::disableFlash() {
    if (SceneObject* burst = flash.get()) burst->setActive(false);
}

void Level078Controller::onPhotoTouchDown() {
    if (SceneObject* shot = photo.get()) shot->setActive(false);
}

void Level078Controller::onLockTouchDown() {
    SceneObject* lock = digitalLock.get();
    if (!lock) return;
    Vec3 p = lock->position();
    // A scale below 0.1 means the lock is still small, so z becomes -2 for the zoom; otherwise it
    // goes back to 0.
    p.z = lock->lossyScale().x < 0.1f ? -2.0f : 0.0f;
    lock->setPosition(p);
}

void Level078Controller::onOpenDoor() {
    SceneObject* star = man.get();
    if (!star) return;
    if (auto* box = star->get<BoxCollider>())
        box->setColliderEnabled(false);
    else
        logError("Level078Controller: man has no BoxCollider");
}

void Level078Controller::describe(TypeBuilder<Level078Controller>& t) {
    t.field("flash", &Level078Controller::flash).required()
        .field("trash", &Level078Controller::trash).required()
        .field("photo", &Level078Controller::photo).required()
        .field("digitalLock", &Level078Controller::digitalLock).required()
        .field("man", &Level078Controller::man).required();
    t.state("isPhotoExist", &Level078Controller::isPhotoExist);
    t.method("clickToPaparazzi", &Level078Controller::clickToPaparazzi)
        .method("disableFlash", &Level078Controller::disableFlash)
        .method("onPhotoTouchDown", &Level078Controller::onPhotoTouchDown)
        .method("onLockTouchDown", &Level078Controller::onLockTouchDown)
        .method("onOpenDoor", &Level078Controller::onOpenDoor);
}

KH_COMPONENT(Level078Controller)

}  // namespace kh
