/*
 * Plays the board's knock on contact; supports are recognised by the substring "woodCollider", so
 * woodCollider1 to woodCollider4 stay silent, and a knock still sounding is not restarted.
 */
#include "game/levels/Level034/level034_desk.h"

#include "engine/audio/audio_source.h"

namespace kh {

void Level034Desk::OnCollisionEnter(SceneObject* other) {
    if (!other || other->name().find("woodCollider") != std::string::npos) return;
    auto* sound = object().get<AudioSource>();
    if (sound && sound->isPlaying()) return;
    playSoundOf(&object());
}

void Level034Desk::describe(TypeBuilder<Level034Desk>& t) {
    t.message("OnCollisionEnter", &Level034Desk::OnCollisionEnter);
}

KH_COMPONENT(Level034Desk)

}  // namespace kh
