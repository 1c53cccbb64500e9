/*
 * Decides what happens when the player lets go of the second bottle. The trigger callbacks track
 * whether it overlaps "headCollider", and the release reads that flag together with the
 * controller's isKillMe. A miss sends the bottle back to the counter. A hit cancels the
 * controller's pending steps, and timers here then run the gunman's escape and the door.
 */
#include "game/levels/Level089/level089_bottle.h"

#include "engine/render/sprite.h"
#include "engine/tween/tweens.h"
#include "game/levels/Level089/level089_controller.h"
#include "game/levels/level_kit.h"

namespace kh {

void Level089Bottle::onStart() {
    // The same x and y as the end of the slide in Level089Controller::barmenBottle, so a missed
    // throw returns to where the barman's slide ends. Only z comes from the object.
    startPos = {-1.6f, -1.3f, object().position().z};
    SceneObject* items = game().find("Items");
    Level089Controller* found = items ? items->get<Level089Controller>() : nullptr;
    if (!found) logError("Level089Bottle: no Level089Controller on \"Items\"");
    else controller = CompRef<Level089Controller>(found);
}

void Level089Bottle::OnTouchDown(Vec2) { level::stopInPlace(object()); }

void Level089Bottle::OnTriggerEnter(SceneObject* other) {
    if (other && other->name() == "headCollider") isCollised = true;
}

void Level089Bottle::OnTriggerExit(SceneObject* other) {
    if (other && other->name() == "headCollider") isCollised = false;
}

void Level089Bottle::OnTouchUp(Vec2) {
    Level089Controller* c = controller.get();
    if (!c) return;
    // isKillMe covers a drag that began before the shot and ends after it: even over the head, the
    // bottle then goes back. The sound waits 0.5 s, the length of the slide.
    if (!isCollised || c->isKillMe) {
        tweenPosition(object(), startPos, 0.5f);
        invoke(&Level089Bottle::playGlassAudio, 0.5f);
        return;
    }
    // Must be set before killMe below, which reads it to choose the cry instead of the draw.
    c->isKillerKilled = true;
    c->playGlassAudio();
    object().setActive(false);
    invoke(&Level089Bottle::hideKiller, 0.5f);
    blood->setActive(true);
    // The hit ends the threat: his turn back and the shot that would follow never come.
    c->cancelInvoke();
    // Called directly, since the cancel has just dropped any scheduled call. It has to follow the
    // cancel, and its hit branch schedules nothing new.
    c->killMe();
    invoke(&Level089Bottle::openDoor, 1);
}

void Level089Bottle::playGlassAudio() {
    if (Level089Controller* c = controller.get()) c->playGlassAudio();
}

void Level089Bottle::hideKiller() {
    SceneObject& gunman = *killer.get();
    Vec3 p = gunman.position();
    tweenPosition(gunman, {-3.5f, p.y, p.z}, 1);
    if (auto* sprite = gunman.get<Sprite>()) sprite->picture = sprKillerRun;
    else logError("Level089Bottle: killer has no Sprite");
    blood->setActive(false);
}

void Level089Bottle::openDoor() {
    if (Level089Controller* c = controller.get()) c->openDoor();
}

void Level089Bottle::describe(TypeBuilder<Level089Bottle>& t) {
    t.field("killer", &Level089Bottle::killer).required()
        .field("blood", &Level089Bottle::blood).required()
        .field("sprKillerRun", &Level089Bottle::sprKillerRun);
    t.state("isCollised", &Level089Bottle::isCollised);
    t.method("playGlassAudio", &Level089Bottle::playGlassAudio)
        .method("hideKiller", &Level089Bottle::hideKiller)
        .method("openDoor", &Level089Bottle::openDoor);
    t.message("OnTouchDown", &Level089Bottle::OnTouchDown)
        .message("OnTouchUp", &Level089Bottle::OnTouchUp)
        .message("OnTriggerEnter", &Level089Bottle::OnTriggerEnter)
        .message("OnTriggerExit", &Level089Bottle::OnTriggerExit);
}

KH_COMPONENT(Level089Bottle)

}  // namespace kh
