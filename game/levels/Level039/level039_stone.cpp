/*
 * Plays the stone's two sounds. A touch plays the click whatever isEnabled says, while a drag is
 * silent until isEnabled is set and then sounds the AudioSource found on the object itself at the
 * start.
 */
#include "game/levels/Level039/level039_stone.h"

#include "engine/audio/audio_source.h"

namespace kh {

void Level039Stone::onStart() { moving = object().get<AudioSource>(); }

void Level039Stone::OnTouchDown(Vec2) {
    if (AudioSource* sound = click.get()) sound->play();
}

void Level039Stone::OnTouchDrag(Vec2) {
    if (!isEnabled) return;
    AudioSource* grind = moving.get();
    if (!grind) {
        logError("Level039Stone: no AudioSource on " + object().path());
        return;
    }
    // Drag messages can follow one another quickly, so the sound is started only when it is
    // silent; calling play on each message would keep restarting it.
    if (!grind->isPlaying()) grind->play();
}

void Level039Stone::describe(TypeBuilder<Level039Stone>& t) {
    t.field("click", &Level039Stone::click).required();
    t.state("isEnabled", &Level039Stone::isEnabled);
    t.message("OnTouchDown", &Level039Stone::OnTouchDown).message("OnTouchDrag", &Level039Stone::OnTouchDrag);
}

KH_COMPONENT(Level039Stone)

}  // namespace kh
