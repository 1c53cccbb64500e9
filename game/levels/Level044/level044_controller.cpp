/*
 * Collects loaded objects and, at the fifth, starts a timed sequence: hideLodka after 0.5 s, then
 * openDoor 1 s later, just as long as the boat's slide takes. Each step schedules the next, so
 * without a boat the door step isn't reached.
 */
#include "game/levels/Level044/level044_controller.h"

#include "engine/audio/audio_source.h"
#include "engine/tween/tweens.h"
#include "game/levels/level_kit.h"

namespace kh {

namespace {
constexpr size_t kFullLoad = 5;
}  // namespace

void Level044Controller::objectsToLodka(SceneObject* loaded) {
    objects.push_back(loaded);
    // Tested for equality, so a sixth object can't send the boat off again. The same object passed
    // twice counts twice.
    if (objects.size() == kFullLoad) invoke(&Level044Controller::hideLodka, 0.5f);
}

void Level044Controller::hideLodka() {
    SceneObject* boat = lodka.get();
    if (!boat) return;
    playSoundOf(boat);
    Vec3 p = boat->position();
    tweenPosition(*boat, {5, p.y, p.z}, 1);
    invoke(&Level044Controller::openDoor, 1);
}

void Level044Controller::openDoor() { level::openDoor(*this, nullptr, &object()); }

void Level044Controller::describe(TypeBuilder<Level044Controller>& t) {
    t.field("lodka", &Level044Controller::lodka).required();
    t.state("loadedCount", &Level044Controller::loadedCount);
    t.method("objectsToLodka", &Level044Controller::objectsToLodka)
        .method("hideLodka", &Level044Controller::hideLodka)
        .method("openDoor", &Level044Controller::openDoor);
}

KH_COMPONENT(Level044Controller)

}  // namespace kh
