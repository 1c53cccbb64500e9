/*
 * Fills the bucket at the pond and empties it on the head whose breath is showing. The
 * controller's isAirShowing and head_name decide whether a touched head counts. Dousing cancels
 * the controller's pending calls and hands the timing to this component, whose headToNormalState
 * starts the next turn unless a sword blow cancels it first.
 */
#include "game/levels/Level036/level036_vedro.h"

#include "engine/audio/audio_source.h"
#include "engine/tween/tweens.h"
#include "game/levels/Level036/level036_controller.h"
#include "game/levels/Level036/level036_head.h"
#include "game/levels/level_kit.h"

namespace kh {

void Level036Vedro::onStart() {
    startPos = object().position();
    controller = game().findComponent<Level036Controller>();
    if (!controller) logError("Level036Vedro: no Level036Controller in the scene");
}

// Halts a return still under way, so that it doesn't pull against the drag.
void Level036Vedro::OnTouchDown(Vec2) { level::stopInPlace(object()); }

void Level036Vedro::OnTouchUp(Vec2) {
    // startPos is a world position; the bucket stands under "Items" at the origin, where world
    // and local agree.
    tweenPosition(object(), startPos, 0.5f);
}

void Level036Vedro::OnTriggerEnter(SceneObject* other) {
    if (!other) return;
    const std::string& name = other->name();
    if (name == "prud_collider") {
        playSoundOf(&object());
        if (SceneObject* full = water.get()) full->setActive(true);
    }
    if (name.find("Head") == std::string::npos || !controller || !controller->isAirShowing) return;
    SceneObject* full = water.get();
    // A full bucket touching a head other than the current one keeps its water.
    if (!full || !full->activeSelf() || name != controller->head_name) return;
    douse(*other);
}

void Level036Vedro::douse(SceneObject& target) {
    SceneObject* steam = level::childOf(&target, "par");
    // Checked before anything changes, so a head without steam leaves the bucket full and the turn
    // running.
    if (!steam) {
        logError("Level036Vedro: no child \"par\" on " + target.path());
        return;
    }
    par = steam;
    head = &target;
    steam->setActive(true);
    playSoundOf(&object());
    if (SceneObject* hiss = parAudio.get()) playSoundOf(hiss);
    // Relies on OnTriggerEnter having found both the water and the controller.
    water.get()->setActive(false);
    controller->isAirShowing = false;
    if (auto* access = target.get<Level036Head>())
        access->isHeadAccess = true;
    else
        logError("Level036Vedro: no Level036Head on " + target.path());
    controller->hideAir();
    invoke(&Level036Vedro::hidePar, 1);
    // The sword's time runs from here; the steam is gone after 1 s, leaving 1.5 s more to strike.
    invoke(&Level036Vedro::headToNormalState, 2.5f);
    // The breath of fire doesn't come.
    controller->cancelInvoke();
}

void Level036Vedro::hidePar() {
    if (SceneObject* steam = par.get()) steam->setActive(false);
}

void Level036Vedro::headToNormalState() {
    if (SceneObject* h = head.get())
        if (auto* access = h->get<Level036Head>()) access->isHeadAccess = false;
    if (!controller) return;
    // The picture must be reset before fire, which may move randomHead to another head.
    controller->headToNormalState();
    controller->fire();
}

void Level036Vedro::describe(TypeBuilder<Level036Vedro>& t) {
    t.field("water", &Level036Vedro::water).required().field("parAudio", &Level036Vedro::parAudio).required();
    t.method("hidePar", &Level036Vedro::hidePar).method("headToNormalState", &Level036Vedro::headToNormalState);
    t.message("OnTouchDown", &Level036Vedro::OnTouchDown)
        .message("OnTouchUp", &Level036Vedro::OnTouchUp)
        .message("OnTriggerEnter", &Level036Vedro::OnTriggerEnter);
}

KH_COMPONENT(Level036Vedro)

}  // namespace kh
