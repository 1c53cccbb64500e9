/*
 * Ties the lid's trigger area to the flames. When "fire" enters, the flames are flattened and
 * lowered, the lid's own collider goes off and the smoke comes on; an exit while that collider is
 * still on tweens the flames back to the scale and position saved in onStart.
 */
#include "game/levels/Level062/level062_smoker_cap.h"

#include "engine/physics/box_collider.h"
#include "engine/tween/tweens.h"

namespace kh {

// Taken at the start, before any damping, so a restore does not depend on how far a tween has got.
void Level062SmokerCap::onStart() {
    fireStartScale = fire->localScale();
    fireStartPos = fire->localPosition();
}

void Level062SmokerCap::OnTriggerEnter(SceneObject* other) {
    if (!other || other->name() != "fire") return;
    const Vec3 s = fire->localScale();
    // Only the height changes: a scale of (1, 1, 1) becomes (1, 0.3, 1).
    tweenScale(*other, {s.x, 0.3f, s.z}, 0.2f);
    const Vec3 p = fire->localPosition();
    tweenPosition(*other, {p.x, other->localPosition().y - 0.1f, other->localPosition().z}, 0.2f);
    setOwnColliderEnabled(false);
    smoke->setActive(true);
}

void Level062SmokerCap::OnTriggerExit(SceneObject* other) {
    if (!other || other->name() != "fire") return;
    // Switching our own collider off on the closed lid ends the overlap too; that is no fire
    // leaving the lid, and the flames stay damped.
    if (!ownColliderEnabled()) return;
    tweenScale(*other, fireStartScale, 0.2f);
    tweenPosition(*other, fireStartPos, 0.2f);
}

void Level062SmokerCap::setOwnColliderEnabled(bool on) {
    if (auto* box = object().get<BoxCollider>())
        box->setColliderEnabled(on);
    else
        logError("Level062SmokerCap: no BoxCollider on " + object().path());
}

bool Level062SmokerCap::ownColliderEnabled() const {
    auto* box = object().get<BoxCollider>();
    // A missing collider counts as off, so OnTriggerExit then leaves the flames alone.
    return box && box->colliderEnabled();
}

void Level062SmokerCap::describe(TypeBuilder<Level062SmokerCap>& t) {
    t.field("fire", &Level062SmokerCap::fire).required().field("smoke", &Level062SmokerCap::smoke).required();
    t.message("OnTriggerEnter", &Level062SmokerCap::OnTriggerEnter)
        .message("OnTriggerExit", &Level062SmokerCap::OnTriggerExit);
}

KH_COMPONENT(Level062SmokerCap)

}  // namespace kh
