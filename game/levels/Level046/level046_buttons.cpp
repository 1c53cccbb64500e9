/*
 * Feeds button presses into the controller's code string. OnTouchDown only darkens the button;
 * OnTouchUp restores the colour, plays the sound, appends the object's name to strCurrentPass and
 * then calls checkFinish, so the entry is judged at each release.
 */
#include "game/levels/Level046/level046_buttons.h"

#include "engine/audio/audio_source.h"
#include "engine/tween/tweens.h"
#include "game/levels/Level046/level046_controller.h"

namespace kh {

namespace {
constexpr Color kPressed{0, 0, 0, 174 / 255.f};
constexpr Color kRest{83 / 255.f, 84 / 255.f, 19 / 255.f, 174 / 255.f};
}  // namespace

void Level046Buttons::onStart() {
    controller = game().findComponent<Level046Controller>();
    if (!controller) logError("Level046Buttons: no Level046Controller in the scene");
}

void Level046Buttons::OnTouchDown(Vec2) { tweenColor(object(), kPressed, 0.1f); }

void Level046Buttons::OnTouchUp(Vec2) {
    tweenColor(object(), kRest, 0.1f);
    playSoundOf(&object());
    Level046Controller* code = controller.get();
    if (!code) return;
    // The scene object's name is what gets entered, so renaming a button means changing
    // strPassword to match.
    code->strCurrentPass += object().name();
    code->checkFinish();
}

void Level046Buttons::describe(TypeBuilder<Level046Buttons>& t) {
    t.message("OnTouchDown", &Level046Buttons::OnTouchDown).message("OnTouchUp", &Level046Buttons::OnTouchUp);
}

KH_COMPONENT(Level046Buttons)

}  // namespace kh
