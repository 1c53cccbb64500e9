/*
 * Handles a single touch-down from start to end: it shows and tweens the close-up, disables the
 * button, plays its sound, notifies one object and hides another. Each reference is optional, and
 * an empty one skips just its own step.
 */
#include "game/interaction/mini_game_button.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/box_collider.h"
#include "engine/tween/tweens.h"

namespace kh {

namespace {
constexpr float kOpenSeconds = 0.2f;
}  // namespace

void MiniGameButton::OnTouchDown(Vec2) {
    if (SceneObject* closeUp = miniGame.get()) {
        closeUp->setActive(true);
        tweenPosition(*closeUp, {gamePosition.x, gamePosition.y, closeUp->position().z}, kOpenSeconds);
        tweenScale(*closeUp, gameScale, kOpenSeconds);
    }
    // With the collider off, a second press cannot restart the tweens while the close-up is open.
    if (auto* collider = object().get<BoxCollider>()) collider->setColliderEnabled(false);
    playSoundOf(&object());
    if (SceneObject* told = notifyObject.get())
        if (told->sendMessage("onScaleGame") == 0)
            logLine("MiniGameButton: " + told->path() + " has no receiver of onScaleGame");
    // Despite the field's name, the object is only deactivated, not destroyed.
    if (SceneObject* hidden = deleteObj.get()) hidden->setActive(false);
}

void MiniGameButton::describe(TypeBuilder<MiniGameButton>& t) {
    t.field("miniGame", &MiniGameButton::miniGame)
        .field("deleteObj", &MiniGameButton::deleteObj)
        .field("notifyObject", &MiniGameButton::notifyObject)
        .field("gamePosition", &MiniGameButton::gamePosition)
        .field("gameScale", &MiniGameButton::gameScale);
    t.message("OnTouchDown", &MiniGameButton::OnTouchDown);
}

KH_COMPONENT(MiniGameButton)

}  // namespace kh
