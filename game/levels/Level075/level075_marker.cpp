/*
 * Passes the marker's trigger events to the queen that is its parent at that moment, and she keeps
 * the controller's arrCollObjects up to date from them.
 */
#include "game/levels/Level075/level075_marker.h"

#include "game/levels/Level075/level075_ferz.h"

namespace kh {

namespace {
// Looked up for each event, since Level075Ferz::OnTouchDown moves the marker from queen to queen.
// With no queen as parent the event is dropped.
Level075Ferz* queenOf(const SceneObject& marker) {
    SceneObject* parent = marker.parent();
    return parent ? parent->get<Level075Ferz>() : nullptr;
}
}  // namespace

void Level075Marker::OnTriggerEnter(SceneObject* other) {
    if (Level075Ferz* queen = queenOf(object())) queen->OnTriggerEnter(other);
}

void Level075Marker::OnTriggerExit(SceneObject* other) {
    if (Level075Ferz* queen = queenOf(object())) queen->OnTriggerExit(other);
}

void Level075Marker::describe(TypeBuilder<Level075Marker>& t) {
    t.message("OnTriggerEnter", &Level075Marker::OnTriggerEnter).message("OnTriggerExit", &Level075Marker::OnTriggerExit);
}

KH_COMPONENT(Level075Marker)

}  // namespace kh
