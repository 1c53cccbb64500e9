/*
 * Handles the axe and the wedge that holds the shovel. axToWood tilts the block and uses up the
 * axe, and wallToStartRot follows 0.1 s later to drop the block and change the shovel's drag
 * limits. playBreakAudio closes the sequence when the drop ends.
 */
#include "game/levels/Level027/level027_controller.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/box_collider.h"
#include "engine/tween/tweens.h"
#include "game/interaction/drag_listener.h"
#include "game/levels/level_kit.h"

namespace kh {

void Level027Controller::rotateTopor(SceneObject* go) {
    if (!go) return;
    go->setLocalScale({0.27f, 0.46f, 1});
    go->setRotation({0, -60, 0});
}

void Level027Controller::axToWood() {
    SceneObject& block = *wood.get();
    playSoundOf(&block);
    // A tilt of 3 degrees that takes 0.1 s, the same time as the delay below; wallToStartRot then
    // turns the block back to 0 while it falls.
    tweenRotation(block, {0, 0, 3}, 0.1f);
    // The axe goes now, while its slot still knows it was the one released: a tenth of a
    // second later no slot is active and the axe would stay in the bar.
    level::useUpActiveItem(game());
    invoke(&Level027Controller::wallToStartRot, 0.1f);
}

void Level027Controller::wallToStartRot() {
    SceneObject& block = *wood.get();
    const Vec3 p = block.position();
    tweenPosition(block, {p.x, -0.3f, p.z}, 1);
    // The box is switched off as the fall begins, not when it ends, so the wedge stops blocking at
    // once.
    if (auto* box = block.get<BoxCollider>()) box->setColliderEnabled(false);

    if (auto* drag = lopata.get()->get<DragListener>()) {
        // Both corners at zero replace the area that held the shovel in place; lockX then leaves
        // only vertical movement.
        drag->dragAreaFrom = {0, 0};
        drag->dragAreaTo = {0, 0};
        drag->lockX = true;
    } else {
        logError("Level027Controller: the shovel has no DragListener");
    }

    // Timed to the 1 s fall, so the rattle comes as the block lands.
    invoke(&Level027Controller::playBreakAudio, 1);
    tweenRotation(block, {0, 0, 0}, 0.1f);
}

void Level027Controller::playBreakAudio() { playSoundOf(lopata.get()); }

void Level027Controller::describe(TypeBuilder<Level027Controller>& t) {
    t.field("wood", &Level027Controller::wood).required();
    t.field("lopata", &Level027Controller::lopata).required();
    t.method("rotateTopor", &Level027Controller::rotateTopor)
        .method("axToWood", &Level027Controller::axToWood)
        .method("wallToStartRot", &Level027Controller::wallToStartRot)
        .method("playBreakAudio", &Level027Controller::playBreakAudio);
}

KH_COMPONENT(Level027Controller)

}  // namespace kh
