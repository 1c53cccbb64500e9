/*
 * Starts the object's own AudioSource on a drag message only when it is silent, so a long drag
 * repeats the sound instead of restarting it midway.
 */
#include "game/levels/Level092/level092_kovrik.h"

#include "engine/audio/audio_source.h"

namespace kh {

void Level092Kovrik::OnTouchDrag(Vec2) {
    auto* source = object().get<AudioSource>();
    if (!source) {
        logError("Level092Kovrik: no AudioSource on " + object().path());
        return;
    }
    if (!source->isPlaying()) source->play();
}

void Level092Kovrik::describe(TypeBuilder<Level092Kovrik>& t) { t.message("OnTouchDrag", &Level092Kovrik::OnTouchDrag); }

KH_COMPONENT(Level092Kovrik)

}  // namespace kh
