/*
 * Reads the rod's height during a drag to detect a dip, and settles the catch when the rod is let
 * go. A dip schedules the worm's collider, which lets Level039Fish bite and hang itself under the
 * rod. From then on caughtFish finds it, and that link alone tells the release whether the key may
 * be taken. isFishingRodInWater limits the dip to one per drag.
 */
#include "game/levels/Level039/level039_fishing_rod.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/tween/tweens.h"
#include "game/inventory/entity.h"
#include "game/levels/Level039/level039_fish.h"
#include "game/levels/level_kit.h"

namespace kh {

void Level039FishingRod::onStart() { startPos = object().position(); }

void Level039FishingRod::OnTouchDown(Vec2) { level::stopInPlace(object()); }

void Level039FishingRod::OnTouchDrag(Vec2) {
    const float y = object().position().y;
    // Drag events keep coming while the rod is below 0; the flag lets only the first start the
    // timer and the splash. It is cleared on release, so lifting and dipping again within one drag
    // starts neither.
    if (y < 0 && !isFishingRodInWater) {
        isFishingRodInWater = true;
        invoke(&Level039FishingRod::enableWormCollider, 1);
        auto* splash = object().get<AudioSource>();
        // A splash that is still sounding from an earlier dip is left to finish.
        if (!splash || !splash->isPlaying()) playSoundOf(&object());
    }
    // Lifting the catch out of the water ends the bobbing even before the rod is let go.
    if (y > 0)
        if (SceneObject* fish = caughtFish()) stopFloat(*fish);
}

void Level039FishingRod::OnTouchUp(Vec2) {
    setWormBitable(false);
    // startPos is a world position; the rod stands under "Items" at the origin, where world and
    // local agree.
    tweenPosition(object(), startPos, 0.5f);
    isFishingRodInWater = false;
    SceneObject* fish = caughtFish();
    if (!fish) return;
    // Making the key available is what lets Level039Controller::clickToKey go past its first
    // check.
    if (SceneObject* k = key.get()) {
        if (auto* item = k->get<Entity>())
            item->clickToPickUpTurnOn();
        else
            logError("Level039FishingRod: no Entity on " + k->path());
    }
    // Needed here as well, since the rod can be let go while still under water, where OnTouchDrag
    // has not stopped the float.
    stopFloat(*fish);
}

void Level039FishingRod::enableWormCollider() { setWormBitable(true); }

void Level039FishingRod::setWormBitable(bool on) {
    SceneObject* worm = worms.get();
    if (!worm) return;
    if (auto* collider = worm->get<Collider>())
        collider->setColliderEnabled(on);
    else
        logError("Level039FishingRod: no collider on " + worm->path());
}

void Level039FishingRod::stopFloat(SceneObject& fish) {
    // The bobbing lives only in the fish's pending timer, so cancelling it breaks the chain
    // whichever half is due next.
    if (auto* bobbing = fish.get<Level039Fish>()) bobbing->cancelInvoke();
}

void Level039FishingRod::describe(TypeBuilder<Level039FishingRod>& t) {
    t.field("key", &Level039FishingRod::key).required().field("worms", &Level039FishingRod::worms).required();
    t.state("isFishingRodInWater", &Level039FishingRod::isFishingRodInWater);
    t.method("enableWormCollider", &Level039FishingRod::enableWormCollider);
    t.message("OnTouchDown", &Level039FishingRod::OnTouchDown)
        .message("OnTouchDrag", &Level039FishingRod::OnTouchDrag)
        .message("OnTouchUp", &Level039FishingRod::OnTouchUp);
}

KH_COMPONENT(Level039FishingRod)

}  // namespace kh
