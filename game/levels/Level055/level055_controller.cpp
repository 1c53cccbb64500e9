/*
 * Runs the puzzle as a chain of delayed calls. Collected parts gather in a list, and the third
 * leads to the assembled torch appearing and the bar being emptied. Using the torch starts the
 * cutter, then shows the cut, then plays its creak. The cut object's active state links this to
 * the last step: hideFly does nothing until showRazrez has switched it on.
 */
#include "game/levels/Level055/level055_controller.h"

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/tween/tweens.h"
#include "game/inventory/inventory.h"
#include "game/inventory/inventory_slot.h"
#include "game/levels/level_kit.h"

namespace kh {

namespace {
constexpr size_t kTorchParts = 3;
constexpr float kHalfOpenX = 3;  // each half slides this far out to its side
}  // namespace

void Level055Controller::checkParts(SceneObject* part) {
    if (!part) return;
    ObjectRef ref(part);
    // A part that comes in twice is kept once, so a count of three means three different parts.
    if (std::find(parts.begin(), parts.end(), ref) == parts.end()) parts.push_back(ref);
    if (parts.size() == kTorchParts) invoke(&Level055Controller::showAvtogen, 2);
}

void Level055Controller::showAvtogen() {
    SceneObject* chime = magicAudio.get();
    SceneObject* torch = avtogen2.get();
    // Checked before the bar is touched: if either object is gone, the collected parts stay in
    // their slots.
    if (!chime || !torch) return;
    chime->setActive(true);
    torch->setActive(true);
    Inventory* bar = level::inventory(game());
    if (!bar) return;
    for (InventorySlot* slot : bar->getEntity())
        if (slot && !slot->isEmpty()) slot->remove();
}

void Level055Controller::avtogenToFly() {
    SceneObject* cutter = avtogen.get();
    if (!cutter) return;
    cutter->setActive(true);
    if (auto* animator = cutter->get<Animator>())
        animator->setEnabled(true);
    else
        logError("Level055Controller: no Animator on " + cutter->path());
    // Counted from the torch's use, the cut shows at 1 s and creaks at 1 + 5 = 6 s. A tap on the
    // halves already works from the first of these moments.
    invoke(&Level055Controller::showRazrez, 1);
}

void Level055Controller::showRazrez() {
    SceneObject* cut = razrez.get();
    if (!cut) return;
    cut->setActive(true);
    invoke(&Level055Controller::playSkripAudio, 5);
}

void Level055Controller::playSkripAudio() {
    if (SceneObject* cut = razrez.get()) playSoundOf(cut);
}

void Level055Controller::hideFly() {
    SceneObject* cut = razrez.get();
    if (!cut || !cut->activeSelf()) return;
    SceneObject* left = flyLeft.get();
    SceneObject* right = flyRight.get();
    if (!left || !right) return;
    Vec3 l = left->position();
    // The -3 is the world x where the half ends up: from x = -1 it travels 2 units. Its y and z
    // are kept.
    tweenPosition(*left, {-kHalfOpenX, l.y, l.z}, 1);
    Vec3 r = right->position();
    tweenPosition(*right, {kHalfOpenX, r.y, r.z}, 1);
    playSoundOf(left);
    // The slide takes 1 s, so openDoor runs 1 s after the halves have come to rest.
    invoke(&Level055Controller::openDoor, 2);
}

void Level055Controller::openDoor() { level::openDoor(*this); }

void Level055Controller::describe(TypeBuilder<Level055Controller>& t) {
    t.field("avtogen", &Level055Controller::avtogen).required()
        .field("avtogen2", &Level055Controller::avtogen2).required()
        .field("razrez", &Level055Controller::razrez).required()
        .field("magicAudio", &Level055Controller::magicAudio).required()
        .field("flyLeft", &Level055Controller::flyLeft).required()
        .field("flyRight", &Level055Controller::flyRight).required();
    t.state("parts", &Level055Controller::parts);
    t.method("hideFly", &Level055Controller::hideFly)
        .method("avtogenToFly", &Level055Controller::avtogenToFly)
        .method("checkParts", &Level055Controller::checkParts)
        .method("showAvtogen", &Level055Controller::showAvtogen)
        .method("showRazrez", &Level055Controller::showRazrez)
        .method("playSkripAudio", &Level055Controller::playSkripAudio)
        .method("openDoor", &Level055Controller::openDoor);
}

KH_COMPONENT(Level055Controller)

}  // namespace kh
