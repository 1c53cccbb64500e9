/*
 * Turns a press into a throw through a chain of delayed calls. While the stone is held, movehpTop
 * and movehpBottom book each other to swing the meter's bar; release freezes the bar, throws the
 * stone and books its fall. Touching the scaffold cancels that fall and fixes the stone there. The
 * stone whose checkFinish succeeds then plays the collapse: falling scaffold, smoke, fading, door.
 */
#include "game/levels/Level050/level050_stone.h"

#include "engine/audio/audio_source.h"
#include "engine/tween/tweens.h"
#include "game/levels/Level050/level050_controller.h"

namespace kh {

namespace {
constexpr float kBarLow = 0.1f;
constexpr float kBarHigh = 1.1f;
// The throw is this value times the bar's y scale: a bar stopped at 0.6 gives 2.52 units, and the
// ends of the swing, 0.1 and 1.1, give 0.42 and 4.62.
constexpr float kThrowPerBar = 4.2f;  // a full bar throws the stone this high, roughly
}  // namespace

void Level050Stone::onStart() {
    // Taken once, so every failed throw ends at the same place.
    startPos = object().position();
    controller = game().findComponent<Level050Controller>();
    if (!controller) logError("Level050Stone: no Level050Controller in the scene");
}

void Level050Stone::setBarHeight(float y, float seconds) {
    SceneObject* bar = hp.get();
    if (!bar) return;
    const Vec3 s = bar->lossyScale();
    tweenScale(*bar, {s.x, y, s.z}, seconds);
}

void Level050Stone::OnTouchDown(Vec2) {
    if (isFinishPos) return;
    playSoundOf(&object());
    SceneObject* meter = power.get();
    if (!meter) return;
    meter->setActive(true);
    // Zero seconds puts the bar at full height at once, so each press starts the swing from the
    // same point.
    setBarHeight(kBarHigh, 0);
    movehpTop();
    if (Level050Controller* c = controller.get()) c->enableStoneCollider(false, object().name());
}

// Shrinks the bar to its low end, then movehpBottom grows it again. Each half takes 0.5 s, and the
// pair repeats until cancelInvoke.
void Level050Stone::movehpTop() {
    setBarHeight(kBarLow, 0.5f);
    invoke(&Level050Stone::movehpBottom, 0.5f);
}

void Level050Stone::movehpBottom() {
    setBarHeight(kBarHigh, 0.5f);
    invoke(&Level050Stone::movehpTop, 0.5f);
}

void Level050Stone::OnTouchUp(Vec2) {
    if (isFinishPos) return;
    playSoundOf(&object());
    cancelInvoke();
    SceneObject* bar = hp.get();
    if (!bar) return;
    // A tween to the scale the bar has right now holds it there; the half swing in progress would
    // otherwise carry on after release.
    tweenScale(*bar, bar->lossyScale(), 0);

    const Vec3 p = object().position();
    tweenPosition(object(), {p.x, p.y + kThrowPerBar * bar->localScale().y, p.z}, 0.4f);
    // The rise takes 0.4 s, so the stone hangs for 0.2 s before it falls. The other stones answer
    // again 1.1 s after release, when the fall is over.
    invoke(&Level050Stone::stoneToBottom, 0.6f);
}

void Level050Stone::stoneToBottom() {
    if (SceneObject* meter = power.get()) meter->setActive(false);
    tweenPosition(object(), startPos, 0.5f);
    invoke(&Level050Stone::enableCollider, 0.5f);
}

void Level050Stone::enableCollider() {
    if (Level050Controller* c = controller.get()) c->enableStoneCollider(true, object().name());
}

void Level050Stone::OnTriggerEnter(SceneObject* other) {
    if (!other || other->name() != "scaffold" || isFinishPos) return;
    // Drops the stoneToBottom call booked on release, which would pull the landed stone back to
    // startPos.
    cancelInvoke();
    if (SceneObject* meter = power.get()) meter->setActive(false);
    SceneObject* creak = scripAudio.get();
    if (!creak) return;
    playSoundOf(creak);

    const Vec3 p = object().position();
    tweenPosition(object(), {p.x, other->position().y + 0.2f, p.z}, 0.1f);
    // The 0.1 s settling tween must be finished first, since the controller compares the heights
    // exactly.
    invoke(&Level050Stone::checkFinish, 0.5f);
    isFinishPos = true;
    // The other stones can be thrown again. This one gets its collider back too, but isFinishPos
    // makes its touch handlers return.
    if (Level050Controller* c = controller.get()) c->enableStoneCollider(true, object().name());
}

void Level050Stone::checkFinish() {
    Level050Controller* c = controller.get();
    // False is the normal answer until the third stone is up.
    if (!c || !c->checkFinish()) return;
    SceneObject* frame = c->scaffold.get();
    if (!frame) return;
    const Vec3 p = frame->position();
    tweenPosition(*frame, {p.x, -1.5f, p.z}, 0.6f);
    // The cloud appears while the scaffold is still in its 0.6 s fall, and the snake disappears
    // together with that.
    invoke(&Level050Stone::showSmoke, 0.2f);
    if (SceneObject* creak = scripAudio.get())
        if (auto* sound = creak->get<AudioSource>()) sound->stop();
}

void Level050Stone::showSmoke() {
    Level050Controller* c = controller.get();
    if (!c) return;
    SceneObject* cloud = c->smoke.get();
    if (!cloud) return;
    cloud->setActive(true);
    SceneObject* boom = c->boomAudio.get();
    if (!boom) return;
    playSoundOf(boom);
    SceneObject* s = c->snake.get();
    if (!s) return;
    s->setActive(false);
    invoke(&Level050Stone::hideSmoke, 1);
}

void Level050Stone::hideSmoke() {
    Level050Controller* c = controller.get();
    if (!c) return;
    SceneObject* cloud = c->smoke.get();
    if (!cloud) return;
    tweenColor(*cloud, {1, 1, 1, 0}, 1.5f);
    if (SceneObject* inner = cloud->child("smoke2")) tweenColor(*inner, {1, 1, 1, 0}, 1.5f);
    else logError("Level050Stone: no \"smoke2\" under " + cloud->path());
    // Matches the length of the fade. From the start of the collapse, smoke comes at 0.2 s, fading
    // at 1.2 s and the door call at 2.7 s.
    invoke(&Level050Stone::openDoor, 1.5f);
}

void Level050Stone::openDoor() {
    if (Level050Controller* c = controller.get()) c->openDoor();
}

void Level050Stone::describe(TypeBuilder<Level050Stone>& t) {
    t.field("hp", &Level050Stone::hp).required()
        .field("scripAudio", &Level050Stone::scripAudio).required()
        .field("power", &Level050Stone::power).required();
    t.state("isFinishPos", &Level050Stone::isFinishPos);
    t.message("OnTouchDown", &Level050Stone::OnTouchDown)
        .message("OnTouchUp", &Level050Stone::OnTouchUp)
        .message("OnTriggerEnter", &Level050Stone::OnTriggerEnter);
    t.method("movehpTop", &Level050Stone::movehpTop)
        .method("movehpBottom", &Level050Stone::movehpBottom)
        .method("stoneToBottom", &Level050Stone::stoneToBottom)
        .method("enableCollider", &Level050Stone::enableCollider)
        .method("checkFinish", &Level050Stone::checkFinish)
        .method("showSmoke", &Level050Stone::showSmoke)
        .method("hideSmoke", &Level050Stone::hideSmoke)
        .method("openDoor", &Level050Stone::openDoor);
}

KH_COMPONENT(Level050Stone)

}  // namespace kh
