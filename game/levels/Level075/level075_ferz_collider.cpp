/*
 * Remembers the cell under a queen's foot for Level075Ferz::check and
 * Level075Controller::checkFinish. Entering a cell overwrites the one before, and leaving a cell
 * clears nothing; leaving "doska" does.
 */
#include "game/levels/Level075/level075_ferz_collider.h"

#include "game/levels/Level075/level075_controller.h"

namespace kh {

void Level075FerzCollider::onStart() { controller = game().findComponent<Level075Controller>(true); }

void Level075FerzCollider::OnTriggerEnter(SceneObject* other) {
    if (!other || other->name().find("cell") == std::string::npos) return;
    isCollised = true;
    collisedObj = other;
}

void Level075FerzCollider::OnTriggerExit(SceneObject* other) {
    if (!other || other->name() != "doska") return;
    isCollised = false;
    collisedObj = ObjectRef();
    // The foot switches itself off here, and Level075Ferz::OnTouchDown switches it on again at the
    // next touch.
    object().setActive(false);
}

void Level075FerzCollider::describe(TypeBuilder<Level075FerzCollider>& t) {
    t.state("isCollised", &Level075FerzCollider::isCollised).state("collisedObj", &Level075FerzCollider::collisedObj);
    t.message("OnTriggerEnter", &Level075FerzCollider::OnTriggerEnter)
        .message("OnTriggerExit", &Level075FerzCollider::OnTriggerExit);
}

KH_COMPONENT(Level075FerzCollider)

}  // namespace kh
