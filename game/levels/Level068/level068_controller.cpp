/*
 * Runs the cat's way out as a chain of delayed calls and lets the bell end it. Taking off the
 * second board starts catMove, catAss, hideCatAss and showCatFace, each one second after the step
 * before, so the face shows four seconds after that board goes. Progress is kept only in which
 * objects are active and which calls are pending. The bell reads both, and keyToBottom then
 * readies the key and the lock for openDoor.
 */
#include "game/levels/Level068/level068_controller.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/box_collider.h"
#include "engine/tween/tweens.h"
#include "game/levels/level_kit.h"

namespace kh {

void Level068Controller::nailPullerToDesk(SceneObject* board) {
    if (!board) {
        logError("Level068Controller: nailPullerToDesk without a board");
        return;
    }
    // The board goes off before the test below, so the test counts it as gone. While the other
    // board is still up the method stops there, and the nail puller isn't used up yet.
    board->setActive(false);
    if (desk1->activeSelf() || desk2->activeSelf()) return;
    level::useUpActiveItem(game());
    invoke(&Level068Controller::catMove, 1);
}

void Level068Controller::catMove() {
    cat_sitting->setActive(false);
    cat_move->setActive(true);
    invoke(&Level068Controller::catAss, 1);
}

void Level068Controller::catAss() {
    cat_move->setActive(false);
    cat_ass->setActive(true);
    invoke(&Level068Controller::hideCatAss, 1);
}

void Level068Controller::hideCatAss() {
    cat_ass->setActive(false);
    invoke(&Level068Controller::showCatFace, 1);
}

void Level068Controller::showCatFace() { cat_face->setActive(true); }

void Level068Controller::tapToBell() {
    playSoundOf(bell.get());
    // A second ring before the key has dropped must not drop it twice as far.
    if (cat_face->activeSelf() && !isInvoking(&Level068Controller::keyToBottom))
        invoke(&Level068Controller::keyToBottom, 1);
}

void Level068Controller::keyToBottom() {
    // With the face hidden tapToBell schedules no further drop, so later rings only sound.
    cat_face->setActive(false);
    SceneObject& item = *key.get();
    SceneObject* items = game().find("Items");
    if (!items) {
        logError("Level068Controller: the scene has no object \"Items\"");
        return;
    }
    item.setParent(items);
    if (auto* collider = item.get<BoxCollider>()) collider->setEnabled(true);
    else logError("Level068Controller: the key has no BoxCollider");
    doorlock->setActive(true);
    const Vec3 at = item.position();
    // The drop is worked out in world space, then turned into the local space of Items, because
    // the tween moves the local position. The key must therefore hang under Items before this
    // point. A key at world y 1 ends at 0.4.
    Vec3 target{at.x, at.y - 0.6f, at.z};
    target = items->inverseTransformPoint(target);
    tweenPosition(item, target, 0.2f);
}

void Level068Controller::openDoor() { level::openDoor(*this, doorlock.get(), &object()); }

void Level068Controller::describe(TypeBuilder<Level068Controller>& t) {
    t.field("desk1", &Level068Controller::desk1).required()
        .field("desk2", &Level068Controller::desk2).required()
        .field("cat_sitting", &Level068Controller::cat_sitting).required()
        .field("cat_move", &Level068Controller::cat_move).required()
        .field("cat_ass", &Level068Controller::cat_ass).required()
        .field("cat_face", &Level068Controller::cat_face).required()
        .field("bell", &Level068Controller::bell).required()
        .field("key", &Level068Controller::key).required()
        .field("doorlock", &Level068Controller::doorlock).required();
    t.method("nailPullerToDesk", &Level068Controller::nailPullerToDesk)
        .method("tapToBell", &Level068Controller::tapToBell)
        .method("openDoor", &Level068Controller::openDoor)
        .method("catMove", &Level068Controller::catMove)
        .method("catAss", &Level068Controller::catAss)
        .method("hideCatAss", &Level068Controller::hideCatAss)
        .method("showCatFace", &Level068Controller::showCatFace)
        .method("keyToBottom", &Level068Controller::keyToBottom);
}

KH_COMPONENT(Level068Controller)

}  // namespace kh
