#include "game/levels/Level049/level049_man_blow.h"

#include "engine/audio/audio_source.h"
#include "game/levels/Level049/level049_controller.h"

namespace kh {

void Level049ManBlow::onStart() { findController(); }

void Level049ManBlow::findController() {
    if (controller) return;
    controller = game().findComponent<Level049Controller>();
    if (!controller) logError("Level049ManBlow: no Level049Controller in the scene");
}

void Level049ManBlow::OnTriggerEnter(SceneObject* other) {
    if (!other || other->name() != "ball") return;
    // The picture wakes up with the tap, and the ball may already be in its puff before its
    // first frame has run.
    findController();
    Level049Controller* c = controller.get();
    if (!c) return;
    if (object().name() == "wait_gr_go") c->speedY += 0.2f;
    playSoundOf(other);
    c->onBallClick();
}

void Level049ManBlow::describe(TypeBuilder<Level049ManBlow>& t) {
    t.message("OnTriggerEnter", &Level049ManBlow::OnTriggerEnter);
}

KH_COMPONENT(Level049ManBlow)

}  // namespace kh
