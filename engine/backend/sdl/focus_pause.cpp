/*
 * Stops the clock and mutes the sound from a focus loss until the focus returns.
 */
#include "engine/backend/sdl/focus_pause.h"

#include "engine/core/clock.h"

namespace kh {

void FocusPause::focusLost(Clock& clock, const Volume& volume) {
    // A second loss would save the zeros set by the first.
    if (paused_) return;
    paused_ = true;
    savedTimeScale_ = clock.timeScale();
    clock.setTimeScale(0);
    if (volume.get && volume.set) {
        savedVolume_ = volume.get();
        volume.set(0);
    }
}

void FocusPause::focusGained(Clock& clock, const Volume& volume) {
    if (!paused_) return;
    paused_ = false;
    // Anything but 0 was set by the game meanwhile.
    if (clock.timeScale() == 0) clock.setTimeScale(savedTimeScale_);
    if (volume.get && volume.set && volume.get() == 0) volume.set(savedVolume_);
}

}  // namespace kh
