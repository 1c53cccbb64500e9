#include "game/levels/Level070/level070_controller.h"

#include "engine/audio/audio_source.h"
#include "engine/tween/tweens.h"
#include "game/levels/Level070/level070_paint.h"
#include "game/levels/level_kit.h"

namespace kh {

// The painting on the wall: blue sky first, then the yellow sun, the red roof and the green grass.
void Level070Controller::onCreate() { password = "blueyellowredgreen"; }

void Level070Controller::clickToPaint(SceneObject* pot) {
    if (!pot) {
        logError("Level070Controller: clickToPaint without a pot");
        return;
    }
    // Once the order is complete the easel is on its way: a tap then must not bring the pots back.
    if (currentPass == password) return;

    playSoundOf(clickAudio.get());
    currentPass += pot->name();
    // A name past the length of the order (taps while the pots are coming back) is wrong too.
    const bool rightSoFar =
        currentPass.size() <= password.size() && password.compare(0, currentPass.size(), currentPass) == 0;
    if (rightSoFar) {
        if (auto* paint = pot->get<Level070Paint>()) paint->hidePaint();
        else logError("Level070Controller: " + pot->path() + " has no Level070Paint");
    } else {
        playSoundOf(errorAudio.get());
        invoke(&Level070Controller::restart, 0.7f);
    }
    if (currentPass == password) {
        playSoundOf(magicAudio.get());
        invoke(&Level070Controller::hideDesk, 1);
    }
}

void Level070Controller::restart() {
    for (const ObjectRef& ref : arrPaints)
        if (SceneObject* pot = ref.get())
            if (auto* paint = pot->get<Level070Paint>()) paint->showPaint();
    currentPass.clear();
}

void Level070Controller::hideDesk() {
    SceneObject& easel = *desk.get();
    const Vec3 at = easel.position();
    tweenPosition(easel, {-4.8f, at.y, at.z}, 1.3f);
    invoke(&Level070Controller::openDoor, 2);
}

void Level070Controller::openDoor() { level::openDoor(*this, nullptr, &object()); }

void Level070Controller::describe(TypeBuilder<Level070Controller>& t) {
    t.field("arrPaints", &Level070Controller::arrPaints).required()
        .field("errorAudio", &Level070Controller::errorAudio).required()
        .field("clickAudio", &Level070Controller::clickAudio).required()
        .field("magicAudio", &Level070Controller::magicAudio).required()
        .field("desk", &Level070Controller::desk).required();
    t.state("currentPass", &Level070Controller::currentPass);
    t.method("clickToPaint", &Level070Controller::clickToPaint)
        .method("restart", &Level070Controller::restart)
        .method("hideDesk", &Level070Controller::hideDesk)
        .method("openDoor", &Level070Controller::openDoor);
}

KH_COMPONENT(Level070Controller)

}  // namespace kh
