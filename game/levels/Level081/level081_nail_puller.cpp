/*
 * Lets the nail puller be lifted off the plank and opens the hatch when it is released over
 * "Luke". The trigger events keep isCollised up to date, and OnTouchUp reads it to decide;
 * released elsewhere, the tool just goes back to the plank. After an opening, counted from the
 * release, hideWood runs at 0.5 seconds, hideWater at 1.5 and disableWaterAudio, which also opens
 * the door, at 6.5.
 */
#include "game/levels/Level081/level081_nail_puller.h"

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/box_collider.h"
#include "engine/tween/tweens.h"
#include "game/levels/Level081/level081_controller.h"

namespace kh {

namespace {
// The controller is looked up by name at each use; on null, already logged here, the callers skip
// their call.
Level081Controller* controllerOfItems(Game& game) {
    SceneObject* items = game.find("Items");
    auto* controller = items ? items->get<Level081Controller>() : nullptr;
    if (!controller) logError("Level081NailPuller: \"Items\" has no Level081Controller");
    return controller;
}
}  // namespace

// The resting rotation is saved now because OnTouchDown sets it to zero; OnTouchUp restores it.
void Level081NailPuller::onStart() { startRot = object().rotation(); }

void Level081NailPuller::OnTouchDown(Vec2) {
    object().setRotation({0, 0, 0});
    Vec3 p = object().position();
    object().setPosition({p.x, p.y, 0});
    // Under "Items" the tool no longer moves with the plank, whose animation would otherwise carry
    // it along.
    object().setParent(game().find("Items"));
}

void Level081NailPuller::OnTriggerEnter(SceneObject* other) {
    if (!other || other->name() != "Luke") return;
    isCollised = true;
    playSoundOf(&object());
}

void Level081NailPuller::OnTriggerExit(SceneObject* other) {
    if (other && other->name() == "Luke") isCollised = false;
}

void Level081NailPuller::OnTouchUp(Vec2) {
    if (isCollised) {
        // The collider goes off so that the tool can't be taken up again to open the hatch a
        // second time.
        if (auto* collider = object().get<BoxCollider>()) collider->setColliderEnabled(false);
        SceneObject& hatch = *luke.get();
        Vec3 p = hatch.position();
        tweenPosition(hatch, {p.x - 0.7f, p.y, p.z}, 0.5f);
        tweenRotation(hatch, {0, 0, 180}, 0.5f);
        invoke(&Level081NailPuller::hideWood, 0.5f);
        playSoundOf(&hatch);
    }
    object().setParent(wood.get());
    object().setRotation(startRot);
    // The offset is relative to the plank, so setParent has to come first.
    object().setLocalPosition({0, 0, -0.2f});
}

void Level081NailPuller::hideWood() {
    if (auto* animator = wood->get<Animator>())
        animator->setTrigger("hide");
    else
        logError("Level081NailPuller: wood has no Animator");
    invoke(&Level081NailPuller::hideWater, 1);
    // Both delays count from here: the water starts down at 1 second and takes 5, so the sound is
    // cut and the door opened as the draining ends, at 6.
    invoke(&Level081NailPuller::disableWaterAudio, 6);
}

void Level081NailPuller::hideWater() {
    if (auto* controller = controllerOfItems(game())) controller->waterToBottom();
    playSoundOf(waterAudio.get());
}

void Level081NailPuller::disableWaterAudio() {
    waterAudio->setActive(false);
    if (auto* controller = controllerOfItems(game())) controller->openDoor();
}

void Level081NailPuller::describe(TypeBuilder<Level081NailPuller>& t) {
    t.field("luke", &Level081NailPuller::luke).required()
        .field("waterAudio", &Level081NailPuller::waterAudio).required()
        .field("wood", &Level081NailPuller::wood).required()
        .state("isCollised", &Level081NailPuller::isCollised);
    t.method("hideWood", &Level081NailPuller::hideWood)
        .method("hideWater", &Level081NailPuller::hideWater)
        .method("disableWaterAudio", &Level081NailPuller::disableWaterAudio);
    t.message("OnTouchDown", &Level081NailPuller::OnTouchDown)
        .message("OnTouchUp", &Level081NailPuller::OnTouchUp)
        .message("OnTriggerEnter", &Level081NailPuller::OnTriggerEnter)
        .message("OnTriggerExit", &Level081NailPuller::OnTriggerExit);
}

KH_COMPONENT(Level081NailPuller)

}  // namespace kh
