/*
 * Collects what the feeler touches, filtered by name, for Level018Ball to measure; swipe empties
 * the list beforehand.
 */
#include "game/levels/Level018/level018_shupalca.h"

#include <algorithm>

namespace kh {

void Level018Shupalca::OnTriggerEnter(SceneObject* other) {
    if (!other) return;
    const std::string& name = other->name();
    bool obstacle = false;
    // Colour names let other balls count as obstacles too, not just cells; "red_cell" matches
    // twice but is added once.
    for (const char* part : {"cell", "yellow", "red", "purple"})
        if (name.find(part) != std::string::npos) obstacle = true;
    if (!obstacle) return;
    ObjectRef ref(other);
    // Keeps the order of first contact, which settles ties in move.
    if (std::find(arrCollisedObjects.begin(), arrCollisedObjects.end(), ref) == arrCollisedObjects.end())
        arrCollisedObjects.push_back(ref);
}

void Level018Shupalca::describe(TypeBuilder<Level018Shupalca>& t) {
    t.state("arrCollisedObjects", &Level018Shupalca::arrCollisedObjects);
    t.message("OnTriggerEnter", &Level018Shupalca::OnTriggerEnter);
}

KH_COMPONENT(Level018Shupalca)

}  // namespace kh
