/*
 * Frees the two levers by separate routes that can be finished in either order. kusachkiToChain
 * hides the chain, shows the falling one and enables the right lever's box. toporToWood counts
 * blows, shakes the branch at each and, at the third, drops it and enables the left lever's box.
 * The levers handle the pulling themselves and find each other through the references kept here.
 */
#include "game/levels/Level045/level045_controller.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/box_collider.h"
#include "engine/tween/tweens.h"
#include "game/levels/level_kit.h"

namespace kh {

namespace {
constexpr int kBlowsToCut = 3;
}  // namespace

void Level045Controller::kusachkiToChain() {
    SceneObject* links = chain.get();
    SceneObject* falling = chainAudio.get();
    SceneObject* right = leverRight.get();
    // Checked together up front, so the chain can't disappear while the right lever stays locked.
    if (!links || !falling || !right) return;
    links->setActive(false);
    falling->setActive(true);
    level::setBoxEnabled(*right, true);
}

void Level045Controller::clickToTopor() {
    SceneObject* axe = topor.get();
    if (!axe) return;
    axe->setRotation({0, 0, 0});
}

void Level045Controller::toporToWood() {
    SceneObject* axe = topor.get();
    SceneObject* branch = treePart.get();
    if (!axe || !branch) return;
    playSoundOf(axe);
    ++toportowoodCount;
    tweenRotation(*branch, {0, 0, 4}, 0.2f);
    // The return is asked for 0.1 s into the 0.2 s tilt and takes 0.1 s itself, so both are due to
    // end 0.2 s after the blow.
    invoke(&Level045Controller::treeToStartRot, 0.1f);
    // Blows 1 and 2 stop here after the shake, and so would a fourth, so the branch falls and the
    // axe is used up just once.
    if (toportowoodCount != kBlowsToCut) return;

    Vec3 p = branch->position();
    tweenPosition(*branch, {p.x, -1, 0}, 1);
    level::useUpActiveItem(game());
    SceneObject* left = leverLeft.get();
    if (!left) return;
    level::setBoxEnabled(*left, true);
    // The branch gives up its box as the lever gets one, so it can't take touches meant for the
    // lever.
    level::setBoxEnabled(*branch, false);
}

void Level045Controller::treeToStartRot() {
    SceneObject* branch = treePart.get();
    if (!branch) return;
    tweenRotation(*branch, {0, 0, 0}, 0.1f);
}

void Level045Controller::describe(TypeBuilder<Level045Controller>& t) {
    t.field("topor", &Level045Controller::topor).required()
        .field("treePart", &Level045Controller::treePart).required()
        .field("chain", &Level045Controller::chain).required()
        .field("chainAudio", &Level045Controller::chainAudio).required()
        .field("leverLeft", &Level045Controller::leverLeft).required()
        .field("leverRight", &Level045Controller::leverRight).required();
    t.state("toportowoodCount", &Level045Controller::toportowoodCount);
    t.method("kusachkiToChain", &Level045Controller::kusachkiToChain)
        .method("clickToTopor", &Level045Controller::clickToTopor)
        .method("toporToWood", &Level045Controller::toporToWood)
        .method("treeToStartRot", &Level045Controller::treeToStartRot);
}

KH_COMPONENT(Level045Controller)

}  // namespace kh
