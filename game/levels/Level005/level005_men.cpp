/*
 * Trades the full bucket for the key. The trigger takes the bucket out of play and starts a
 * one-second slide, and a timer of the same length then calls showKey, so the key appears as the
 * bucket arrives.
 */
#include "game/levels/Level005/level005_men.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/box_collider.h"
#include "engine/tween/tweens.h"
#include "game/levels/Level005/level005_controller.h"
#include "game/levels/Level005/level005_vedro.h"

namespace kh {

void Level005Men::onStart() {
    // A zero-second tween hides the key through its alpha alone, so showKey has to restore the
    // colour as well as switch on the collider.
    if (SceneObject* k = key.get()) tweenColor(*k, {1, 1, 1, 0}, 0);
}

void Level005Men::OnTriggerEnter(SceneObject* other) {
    if (!other || other->name() != "vedro2") return;
    SceneObject* bucket = pail2.get();
    if (!bucket) return;
    auto* grip = bucket->get<BoxCollider>();
    // The collider doubles as the "taken" mark: a second entry during the slide must not schedule
    // showKey again.
    if (grip && !grip->colliderEnabled()) return;  // he has taken it already
    playSoundOf(bucket);
    if (grip) grip->setColliderEnabled(false);
    // Without this component the bucket has no release handler left to send it back to the well
    // against the slide below.
    if (auto* carried = bucket->get<Level005Vedro>()) bucket->removeComponent(carried);
    if (SceneObject* items = game().find("Items"))
        if (auto* controller = items->get<Level005Controller>())
            if (SceneObject* well = controller->kolodec.get())
                if (auto* wellBox = well->get<BoxCollider>()) wellBox->setColliderEnabled(false);
    tweenPosition(*bucket, {1, 0, 0}, 1);
    invoke(&Level005Men::showKey, 1);
}

void Level005Men::showKey() {
    if (SceneObject* k = key.get()) {
        tweenColor(*k, {1, 1, 1, 1}, 0);
        if (auto* box = k->get<BoxCollider>()) box->setColliderEnabled(true);
    }
    for (SceneObject* wish : {cloud.get(), pail.get(), water.get()})
        if (wish) tweenColor(*wish, {1, 1, 1, 0}, 0.5f);
    playSoundOf(&object());
}

void Level005Men::describe(TypeBuilder<Level005Men>& t) {
    t.field("key", &Level005Men::key)
        .field("cloud", &Level005Men::cloud)
        .field("pail", &Level005Men::pail)
        .field("water", &Level005Men::water)
        .field("pail2", &Level005Men::pail2);
    t.message("OnTriggerEnter", &Level005Men::OnTriggerEnter);
    t.method("showKey", &Level005Men::showKey);
}

KH_COMPONENT(Level005Men)

}  // namespace kh
