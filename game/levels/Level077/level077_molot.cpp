/*
 * Plays the hammer's own sound when an object named "key" enters its trigger; other objects and
 * null are ignored.
 */
#include "game/levels/Level077/level077_molot.h"

#include "engine/audio/audio_source.h"

namespace kh {

void Level077Molot::OnTriggerEnter(SceneObject* other) {
    if (other && other->name() == "key") playSoundOf(&object());
}

void Level077Molot::describe(TypeBuilder<Level077Molot>& t) { t.message("OnTriggerEnter", &Level077Molot::OnTriggerEnter); }

KH_COMPONENT(Level077Molot)

}  // namespace kh
