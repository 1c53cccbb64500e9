/*
 * Runs two puzzles in a row. Shakes reach moveBlock, which shoves the block aside step by step and
 * turns on the sword's collider with the last shove. The sword is then used on the three "kust"
 * objects through swordToKust, where clearing one turns on the collider of the next, and the last
 * one books openDoor. The listener's enabled flag and blockMovingCount together decide whether a
 * shake counts.
 */
#include "game/levels/Level051/level051_controller.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/box_collider.h"
#include "engine/tween/tweens.h"
#include "game/interaction/shake_listener.h"
#include "game/levels/level_kit.h"

namespace kh {

namespace {
constexpr int kShoves = 3;          // the block is out of the way after this many
constexpr float kShoveStep = 0.5f;  // world units to the right per shove
constexpr float kShoveRest = 0.5f;  // seconds the shake listener rests after a shove

// Returns null without a log for a missing block, and with one for a missing listener. A listener
// in hand therefore proves that the block exists, which moveBlock relies on when it uses the stone
// unchecked.
ShakeListener* shakeListenerOf(SceneObject* block) {
    if (!block) return nullptr;
    auto* listener = block->get<ShakeListener>();
    if (!listener) logError("Level051Controller: no ShakeListener on " + block->path());
    return listener;
}
}  // namespace

void Level051Controller::setBoxEnabled(ObjectRef& ref, bool on) {
    SceneObject* o = ref.get();
    if (!o) return;
    if (auto* box = o->get<BoxCollider>())
        box->setColliderEnabled(on);
    else
        logError("Level051Controller: no BoxCollider on " + o->path());
}

void Level051Controller::onSwordClick(SceneObject* item) {
    if (!item) return;
    item->setRotation({0, 0, 0});
}

void Level051Controller::moveBlock() {
    SceneObject* stone = block.get();
    ShakeListener* listener = shakeListenerOf(stone);
    if (!listener) return;
    // One jolt read on two axes fires twice in one physics step: the second is not heard.
    if (!listener->enabled()) return;
    listener->setEnabled(false);
    // True on the third shove, when the count is still 2: the sword can be taken as soon as that
    // shove begins.
    if (blockMovingCount == kShoves - 1) setBoxEnabled(sword, true);
    // The count reaches 3 after three shoves, 1.5 units in all. A fourth shake still gets here,
    // turns the listener off and returns before the call that would wake it again.
    if (blockMovingCount == kShoves) return;  // out of the way: the listener stays off for good

    playSoundOf(stone);
    // The rest is as long as the tween, so the next shove reads a settled position and the steps
    // add up to full halves.
    invoke(&Level051Controller::enableShakeListener, kShoveRest);
    Vec3 p = stone->position();
    tweenPosition(*stone, {p.x + kShoveStep, p.y, p.z}, 0.5f);
    ++blockMovingCount;
}

void Level051Controller::enableShakeListener() {
    if (ShakeListener* listener = shakeListenerOf(block.get())) listener->setEnabled(true);
}

void Level051Controller::swordToKust(SceneObject* kust) {
    if (!kust) return;
    if (!kustAudio) return;
    // Plays for an object of any name, but only the three names below change anything.
    playSoundOf(kustAudio.get());
    const std::string& name = kust->name();
    // The order is kust_3, kust_2, kust_1. Nothing here turns on the collider of kust_3, so the
    // scene has to provide it ready to answer.
    if (name == "kust_3") {
        kust->setActive(false);
        setBoxEnabled(kust2, true);
    } else if (name == "kust_2") {
        kust->setActive(false);
        setBoxEnabled(kust1, true);
    } else if (name == "kust_1") {
        kust->setActive(false);
        // The active item is used up only at the last one, because it is needed for all three.
        level::useUpActiveItem(game());
        invoke(&Level051Controller::openDoor, 1);
    }
}

void Level051Controller::openDoor() {
    if (!toolboxAudio) return;
    level::openDoor(*this, nullptr, toolboxAudio.get());
}

void Level051Controller::describe(TypeBuilder<Level051Controller>& t) {
    t.field("block", &Level051Controller::block).required()
        .field("sword", &Level051Controller::sword).required()
        .field("kust1", &Level051Controller::kust1).required()
        .field("kust2", &Level051Controller::kust2).required()
        .field("kust3", &Level051Controller::kust3).required()
        .field("toolboxAudio", &Level051Controller::toolboxAudio).required()
        .field("kustAudio", &Level051Controller::kustAudio).required();
    t.state("blockMovingCount", &Level051Controller::blockMovingCount);
    t.method("onSwordClick", &Level051Controller::onSwordClick)
        .method("moveBlock", &Level051Controller::moveBlock)
        .method("enableShakeListener", &Level051Controller::enableShakeListener)
        .method("swordToKust", &Level051Controller::swordToKust)
        .method("openDoor", &Level051Controller::openDoor);
}

KH_COMPONENT(Level051Controller)

}  // namespace kh
