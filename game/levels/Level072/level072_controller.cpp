/*
 * Answers the keypad's message with a chime and a half-second tween that takes the crate's x to
 * -4. It keeps no state, so a second call would play and tween again.
 */
#include "game/levels/Level072/level072_controller.h"

#include "engine/audio/audio_source.h"
#include "engine/tween/tweens.h"

namespace kh {

void Level072Controller::onOpenDoor() {
    playSoundOf(magicAudio.get());
    SceneObject& crate = *box.get();
    const Vec3 at = crate.position();
    tweenPosition(crate, {-4, at.y, at.z}, 0.5f);
}

void Level072Controller::describe(TypeBuilder<Level072Controller>& t) {
    t.field("box", &Level072Controller::box).required().field("magicAudio", &Level072Controller::magicAudio).required();
    t.method("onOpenDoor", &Level072Controller::onOpenDoor);
}

KH_COMPONENT(Level072Controller)

}  // namespace kh
