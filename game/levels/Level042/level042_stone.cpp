/*
 * Plays the stone's sound during a drag, but only while its DragListener has isTouch set, and
 * doesn't restart a sound that is still playing.
 */
#include "game/levels/Level042/level042_stone.h"

#include "engine/audio/audio_source.h"
#include "game/interaction/drag_listener.h"

namespace kh {

void Level042Stone::OnTouchDrag(Vec2) {
    auto* drag = object().get<DragListener>();
    if (!drag || !drag->isTouch) return;
    auto* grate = object().get<AudioSource>();
    if (!grate || !grate->isPlaying()) playSoundOf(&object());
}

void Level042Stone::describe(TypeBuilder<Level042Stone>& t) {
    t.message("OnTouchDrag", &Level042Stone::OnTouchDrag);
}

KH_COMPONENT(Level042Stone)

}  // namespace kh
