/*
 * Sends the man to the tapped pedestal and records whether he stands there. The trigger messages
 * keep isCollisionMan up to date, and Level059Controller::prepareMonkey reads it to choose the
 * thrower. A tap does not pick the monkey itself: it moves the man and, if no cycle runs, books a
 * turn.
 */
#include "game/levels/Level059/level059_pedestal.h"

#include "engine/audio/audio_source.h"
#include "engine/tween/tweens.h"
#include "game/levels/Level059/level059_controller.h"

namespace kh {

namespace {
Level059Controller* controllerOn(const ObjectRef& items) {
    SceneObject* holder = items.get();
    auto* controller = holder ? holder->get<Level059Controller>() : nullptr;
    if (!controller) logError("Level059Pedestal: no Level059Controller on \"Items\"");
    return controller;
}
}  // namespace

void Level059Pedestal::onStart() { items = game().find("Items"); }

void Level059Pedestal::OnTriggerEnter(SceneObject* other) {
    if (other && other->name() == "man") isCollisionMan = true;
}

void Level059Pedestal::OnTriggerExit(SceneObject* other) {
    if (other && other->name() == "man") isCollisionMan = false;
}

void Level059Pedestal::OnTouchDown(Vec2) {
    playSoundOf(&object());
    SceneObject* walker = man.get();
    Vec3 p = walker->position();
    tweenPosition(*walker, {object().position().x, p.y, p.z}, 0.3f);
    Level059Controller* controller = controllerOn(items);
    // The walk takes 0.3 s and the turn waits 1 s, which leaves the man time to enter the new
    // trigger area before the controller looks for him. While a cycle runs the tap only moves him,
    // since the cycle books its own turns.
    if (controller && !controller->isMonkeyPrepare) invoke(&Level059Pedestal::prepareMonkey, 1);
}

void Level059Pedestal::prepareMonkey() {
    if (Level059Controller* controller = controllerOn(items)) controller->prepareMonkey();
}

void Level059Pedestal::describe(TypeBuilder<Level059Pedestal>& t) {
    t.field("man", &Level059Pedestal::man).required().state("isCollisionMan", &Level059Pedestal::isCollisionMan);
    t.message("OnTriggerEnter", &Level059Pedestal::OnTriggerEnter)
        .message("OnTriggerExit", &Level059Pedestal::OnTriggerExit)
        .message("OnTouchDown", &Level059Pedestal::OnTouchDown);
    t.method("prepareMonkey", &Level059Pedestal::prepareMonkey);
}

KH_COMPONENT(Level059Pedestal)

}  // namespace kh
