/*
 * Judges the dialled number and runs the lift's visits as a chain of delayed calls. The holes fill
 * currentPass and call checkFinish; the right number leads through disablePhone and openDoor to
 * showStranger, where the state of the hatch picks killStranger or hideStranger. The phone's box
 * collider doubles as the record that the number was accepted, and scalePhone reads it to choose
 * between the close-up and a new call.
 */
#include "game/levels/Level082/level082_controller.h"

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/circle_collider.h"
#include "engine/tween/tweens.h"
#include "game/levels/level_kit.h"

namespace kh {

void Level082Controller::onStart() {
    // Taken before the Animator moves the leaves; hideStranger sends them back to these places.
    if (SceneObject* left = level::childOf(doors.get(), "door1")) leftDoorStartPos = left->localPosition();
    if (SceneObject* right = level::childOf(doors.get(), "Door2")) rightDoorStartPos = right->localPosition();
    if (auto* input = game().subsystem<Input>()) input->setMultiTouchEnabled(false);
}

void Level082Controller::enableCollider(bool isEnabled, const std::string& name) {
    for (auto& ref : arrCifri) {
        SceneObject* hole = ref.get();
        // The hole in use keeps its collider, since it still has to meet the finger stop.
        if (!hole || hole->name() == name) continue;
        if (auto* collider = hole->get<CircleCollider>()) collider->setColliderEnabled(isEnabled);
    }
}

void Level082Controller::checkFinish() {
    // Comparing lengths first lets a part of the number pass in silence: with a password of six
    // digits, five dialled ones do nothing and a wrong sixth clears them all.
    if (currentPass.size() == password.size() && currentPass != password) {
        phoneBusySource->play();
        currentPass.clear();
    }
    if (currentPass == password) {
        phoneGudokSource->play();
        clickGameObjName.clear();
        enableCollider(false, "");
        invoke(&Level082Controller::disablePhone, 8);
        // From now on phoneColliderEnabled gives false, so scalePhone no longer treats the phone
        // as waiting for a number.
        if (auto* collider = phone->get<BoxCollider>()) collider->setColliderEnabled(false);
    }
}

void Level082Controller::disablePhone() {
    phone->setActive(false);
    openDoor();
    invoke(&Level082Controller::hideStranger, 4);
}

void Level082Controller::openDoor() {
    if (auto* animator = doors->get<Animator>()) {
        // hideStranger leaves the Animator off, so each visit has to switch it on before the
        // trigger. Without an Animator the error is logged and the stranger still comes.
        animator->setEnabled(true);
        animator->setTrigger("open");
    } else {
        logError("Level082Controller: doors has no Animator");
    }
    invoke(&Level082Controller::showStranger, 1.5f);
}

void Level082Controller::showStranger() {
    stranger->setActive(true);
    // The hatch is looked at just once per visit, as the stranger appears. Opened later, it counts
    // at his next visit.
    if (isLukOpen)
        invoke(&Level082Controller::killStranger, 0.5f);
    else
        invoke(&Level082Controller::hideStranger, 4);
}

void Level082Controller::hideStranger() {
    stranger->setActive(false);
    // Off before the leaves move, so that the Animator and backHome don't both drive them.
    if (auto* animator = doors->get<Animator>()) animator->setEnabled(false);
    if (SceneObject* left = level::childOf(doors.get(), "door1")) level::backHome(*left, leftDoorStartPos, 1);
    if (SceneObject* right = level::childOf(doors.get(), "Door2")) level::backHome(*right, rightDoorStartPos, 1);
}

void Level082Controller::killStranger() {
    // Drops a hideStranger still waiting from disablePhone: he appears 1.5 s after that call and
    // falls at 2 s, while the hiding was due at 4 s and would cut into the ending.
    cancelInvoke();
    SceneObject& man = *stranger.get();
    Vec3 p = man.position();
    tweenRotation(man, {0, 0, 90}, 0.3f);
    tweenPosition(man, {-1.07f, -0.3f, p.z}, 0.3f);
    tweenScale(man, {0.7f, 1, 1}, 0.3f);
    playSoundOf(&man);
    level::openDoorAfter(game(), 1);
}

bool Level082Controller::phoneColliderEnabled() const {
    auto* collider = phone->get<BoxCollider>();
    // A phone with no box collider counts as switched off.
    return collider && collider->colliderEnabled();
}

void Level082Controller::scalePhone() {
    if (phoneColliderEnabled() || stranger->activeSelf()) {
        phone->setActive(!phone->activeSelf());
        return;
    }
    openDoor();
    phoneGudokSource->play();
    // The tone ends as the stranger is due, 1.5 s after openDoor.
    invoke(&Level082Controller::stopGudokAudio, 1.5f);
}

void Level082Controller::stopGudokAudio() { phoneGudokSource->stop(); }

void Level082Controller::openLuk() {
    SceneObject& hatch = *luk.get();
    Vec3 p = hatch.position();
    tweenPosition(hatch, {-1.55f, p.y, p.z}, 0.5f);
    tweenRotation(hatch, {0, 0, 180}, 0.5f);
    playSoundOf(&hatch);
    // Set at once, without waiting for the half-second slide to end.
    isLukOpen = true;
}

void Level082Controller::describe(TypeBuilder<Level082Controller>& t) {
    t.state("clickGameObjName", &Level082Controller::clickGameObjName)
        .state("currentPass", &Level082Controller::currentPass)
        .field("phoneSource", &Level082Controller::phoneSource).required()
        .field("phoneNumberSource", &Level082Controller::phoneNumberSource).required()
        .field("phoneBusySource", &Level082Controller::phoneBusySource).required()
        .field("phoneGudokSource", &Level082Controller::phoneGudokSource).required()
        .field("arrCifri", &Level082Controller::arrCifri).required()
        .field("phone", &Level082Controller::phone).required()
        .field("doors", &Level082Controller::doors).required()
        .field("stranger", &Level082Controller::stranger).required()
        .field("luk", &Level082Controller::luk).required()
        .state("isLukOpen", &Level082Controller::isLukOpen);
    t.method("checkFinish", &Level082Controller::checkFinish)
        .method("scalePhone", &Level082Controller::scalePhone)
        .method("openLuk", &Level082Controller::openLuk)
        .method("disablePhone", &Level082Controller::disablePhone)
        .method("showStranger", &Level082Controller::showStranger)
        .method("hideStranger", &Level082Controller::hideStranger)
        .method("killStranger", &Level082Controller::killStranger)
        .method("stopGudokAudio", &Level082Controller::stopGudokAudio);
}

KH_COMPONENT(Level082Controller)

}  // namespace kh
