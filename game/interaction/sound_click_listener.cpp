/*
 * Each touch handler checks the shared touchable flag and its own flag before calling play. With
 * several flags set, one tap can therefore start the sound more than once.
 */
#include "game/interaction/sound_click_listener.h"

#include "engine/audio/audio_source.h"

namespace kh {

void SoundClickListener::OnTouchDown(Vec2) {
    if (touchable && onDown) play();
}

void SoundClickListener::OnTouchUp(Vec2) {
    if (touchable && onUp) play();
}

void SoundClickListener::OnTouchClick(Vec2) {
    if (touchable && onClick) play();
}

// Tests neither touchable nor the per-message flags, so an event list calling it by name gets the
// sound even while touches are switched off.
void SoundClickListener::play() { playSoundOf(&object()); }

void SoundClickListener::describe(TypeBuilder<SoundClickListener>& t) {
    t.field("touchable", &SoundClickListener::touchable)
        .field("onDown", &SoundClickListener::onDown)
        .field("onUp", &SoundClickListener::onUp)
        .field("onClick", &SoundClickListener::onClick);
    t.message("OnTouchDown", &SoundClickListener::OnTouchDown)
        .message("OnTouchUp", &SoundClickListener::OnTouchUp)
        .message("OnTouchClick", &SoundClickListener::OnTouchClick);
    t.method("play", &SoundClickListener::play)
        .method("touchableEnable", &SoundClickListener::touchableEnable)
        .method("touchableDisable", &SoundClickListener::touchableDisable);
}

KH_COMPONENT(SoundClickListener)

}  // namespace kh
