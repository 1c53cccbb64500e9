/*
 * Waits for the worm to touch the fish, then fixes the fish to the rod and keeps the float
 * bobbing. After a bite, animFloat and floatToStartPos schedule each other without an end of their
 * own; Level039FishingRod stops them with cancelInvoke. The float's resting place is read once at
 * the start and is the goal of each rise.
 */
#include "game/levels/Level039/level039_fish.h"

#include "engine/anim/animation.h"
#include "engine/anim/animator.h"
#include "engine/tween/tweens.h"

namespace kh {

void Level039Fish::onStart() {
    if (SceneObject* bob = floatFish.get()) floatStartPos = bob->localPosition();
}

void Level039Fish::OnTriggerEnter(SceneObject* other) {
    if (!other || other->name() != "wormOnRoad") return;
    // Swimming the other way (mirrored), the fish doesn't see the worm.
    if (!(object().lossyScale().x > 0)) return;
    bite(*other);
}

void Level039Fish::bite(SceneObject& worm) {
    SceneObject* rod = fishingRod.get();
    if (!rod) return;
    // Whichever of the two components moves the fish is switched off first, as it could otherwise
    // overwrite the pose set below.
    if (auto* swim = object().get<Animation>()) swim->setEnabled(false);
    if (auto* swim = object().get<Animator>()) swim->setEnabled(false);
    const Vec3 w = worm.position();
    object().setPosition({w.x + 0.2f, w.y - 0.5f, object().position().z});
    object().setRotation({0, 0, -70});
    worm.setActive(false);
    // Being a child of the rod is what marks the fish as caught: Level039FishingRod::caughtFish
    // looks for it there, and the fish now follows the rod.
    object().setParent(rod);
    animFloat();
}

void Level039Fish::animFloat() {
    SceneObject* bob = floatFish.get();
    if (!bob) return;
    const Vec3 p = bob->localPosition();
    tweenPosition(*bob, {p.x, p.y - 0.1f, p.z}, 0.2f);
    // The dip takes 0.2 s and the rise starts after 0.3 s; with the 1.3 s wait in floatToStartPos,
    // a full round lasts 1.6 s.
    invoke(&Level039Fish::floatToStartPos, 0.3f);
}

void Level039Fish::floatToStartPos() {
    SceneObject* bob = floatFish.get();
    if (!bob) return;
    // Going back to the stored place, not 0.1 up from the current one, keeps the float from
    // drifting over many rounds.
    tweenPosition(*bob, floatStartPos, 0.2f);
    invoke(&Level039Fish::animFloat, 1.3f);
}

void Level039Fish::describe(TypeBuilder<Level039Fish>& t) {
    t.field("fishingRod", &Level039Fish::fishingRod).required().field("floatFish", &Level039Fish::floatFish).required();
    t.method("animFloat", &Level039Fish::animFloat).method("floatToStartPos", &Level039Fish::floatToStartPos);
    t.message("OnTriggerEnter", &Level039Fish::OnTriggerEnter);
}

KH_COMPONENT(Level039Fish)

}  // namespace kh
