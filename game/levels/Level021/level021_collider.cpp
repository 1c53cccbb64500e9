/*
 * Keeps a live list of the objects inside the sensor's area: entering adds one, leaving removes
 * it. The list is in order of entry, not of distance, so its reader has to sort out the nearest
 * itself.
 */
#include "game/levels/Level021/level021_collider.h"

#include <algorithm>

namespace kh {

namespace {
// Both handlers use this same test, so what is never added is never looked for.
bool isSensor(const SceneObject& o) { return o.name().find("collider") != std::string::npos; }
}  // namespace

void Level021Collider::onStart() { colideObj.clear(); }

void Level021Collider::OnTriggerEnter(SceneObject* other) {
    if (!other || isSensor(*other)) return;
    ObjectRef ref(other);
    // A repeated entry is noted once.
    if (std::find(colideObj.begin(), colideObj.end(), ref) == colideObj.end()) colideObj.push_back(ref);
}

void Level021Collider::OnTriggerExit(SceneObject* other) {
    if (!other || isSensor(*other)) return;
    std::erase(colideObj, ObjectRef(other));
}

void Level021Collider::describe(TypeBuilder<Level021Collider>& t) {
    t.state("colideObj", &Level021Collider::colideObj);
    t.message("OnTriggerEnter", &Level021Collider::OnTriggerEnter)
        .message("OnTriggerExit", &Level021Collider::OnTriggerExit);
}

KH_COMPONENT(Level021Collider)

}  // namespace kh
