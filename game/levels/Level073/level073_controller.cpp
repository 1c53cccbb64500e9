/*
 * Breaks windows into falling shards and opens the way on when "window2" goes. For each window
 * stoneToWindow hides it, puts a clone of glass in its place and tweens the clone down; for
 * "window2" it also turns on windowCollider and swaps help1 and help2 for help3. openDoor turns
 * windowCollider off again and hides help3, which showHelp3 brings back three seconds later.
 */
#include "game/levels/Level073/level073_controller.h"

#include "engine/audio/audio_source.h"
#include "engine/tween/tweens.h"
#include "game/levels/level_kit.h"

namespace kh {

namespace {
/// The shards of each window fall in their own shape (flipped or turned picture of `glass`).
bool shardScale(const std::string& window, Vec3& scale) {
    // A scale of -1 on one axis mirrors the picture; -0.7 on both x and y turns it half round at
    // 0.7 of the size. For another name the scale is left alone and the caller doesn't apply it.
    if (window == "window") scale = {-1, 1, 1};
    else if (window == "window2") scale = {1, -1, 1};
    else if (window == "window3") scale = {-0.7f, -0.7f, 1};
    else if (window == "window4") scale = {0.7f, 0.7f, 1};
    else return false;
    return true;
}
}  // namespace

void Level073Controller::stoneToWindow(SceneObject* window) {
    if (!window) {
        logError("Level073Controller: stoneToWindow without a window");
        return;
    }
    window->setActive(false);
    playSoundOf(glassAudio.get());

    // The glass object serves only as the pattern, so several windows can break, each with its own
    // shards.
    SceneObject& shards = *game().clone(*glass.get(), glass->parent());
    const Vec3 at = window->position();
    shards.setPosition(at);
    Vec3 scale;
    if (shardScale(window->name(), scale)) shards.setLocalScale(scale);
    shards.setActive(true);
    // The shards fall to the foot of the wall (the tween moves the local position).
    Vec3 target{at.x, -0.2f, shards.position().z};
    // Without a parent the world point is already the local one and is used as it is.
    if (SceneObject* parent = shards.parent()) target = parent->inverseTransformPoint(target);
    tweenPosition(shards, target, 1);

    if (window->name() == "window2") {
        windowCollider->setActive(true);
        help2->setActive(false);
        help1->setActive(false);
        help3->setActive(true);
    }
}

void Level073Controller::openDoor() {
    windowCollider->setActive(false);
    level::openDoor(*this, nullptr, &object());
    help3->setActive(false);
    invoke(&Level073Controller::showHelp3, 3);
}

void Level073Controller::showHelp3() { help3->setActive(true); }

void Level073Controller::describe(TypeBuilder<Level073Controller>& t) {
    t.field("glassAudio", &Level073Controller::glassAudio).required()
        .field("windowCollider", &Level073Controller::windowCollider).required()
        .field("glass", &Level073Controller::glass).required()
        .field("help1", &Level073Controller::help1).required()
        .field("help2", &Level073Controller::help2).required()
        .field("help3", &Level073Controller::help3).required();
    t.method("stoneToWindow", &Level073Controller::stoneToWindow)
        .method("openDoor", &Level073Controller::openDoor)
        .method("showHelp3", &Level073Controller::showHelp3);
}

KH_COMPONENT(Level073Controller)

}  // namespace kh
