/*
 * Turns the place where the fish lands into a cat jump, a button press and finally the end of the
 * level. Each landing queues the fish's return and, depending on where the cat stands, a jump; the
 * jump queues the press. Once both buttons have been pressed the hatch opens, and the next jump
 * also queues the cat's drop, which leads to closing the hatch and opening the door. The pressed
 * and open flags are kept on the fish, and Level100Controller reads isLukeOpen for the depth of
 * the fall.
 */
#include "game/levels/Level100/level100_fish.h"

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite.h"
#include "engine/tween/tweens.h"
#include "game/levels/Level100/level100_controller.h"

namespace kh {

namespace {
void fireTrigger(SceneObject& object, const std::string& trigger) {
    if (auto* animator = object.get<Animator>()) animator->setTrigger(trigger);
}
void setAnimationEnabled(SceneObject& object, bool on) {
    if (auto* animator = object.get<Animator>()) animator->setEnabled(on);
}
}  // namespace

// Taken in local coordinates while the fish hangs on the gull, because hideFish() puts it back
// relative to the gull.
void Level100Fish::onStart() { startPos = object().localPosition(); }

void Level100Fish::OnTriggerEnter(SceneObject* other) {
    if (!other) return;
    const std::string& name = other->name();
    const float catX = cat->position().x;
    // The shortest return. If the fish also touches "centerCollider", a 2 s return is queued as
    // well; the one after 1 s runs first and cancels it.
    if (name == "cat") invoke(&Level100Fish::hideFish, 1);
    if (name == "Net_left") {
        // A cat at x = 1 or beyond is too far right to jump for this net, so only the fish's
        // return is queued. The right net mirrors this at -1.
        if (catX < 1) invoke(&Level100Fish::catToLeft, 0.5f);
        invoke(&Level100Fish::hideFish, 2);
    }
    if (name == "Net_right") {
        if (catX > -1) invoke(&Level100Fish::catToRight, 0.5f);
        invoke(&Level100Fish::hideFish, 2);
    }
    if (name == "centerCollider") {
        // A cat off to one side gets the jump of its own side: at x = -1.5 it is catToLeft().
        // Between -1 and 1 it has no jump to make.
        if (catX < -1)
            invoke(&Level100Fish::catToLeft, 0.5f);
        else if (catX > 1)
            invoke(&Level100Fish::catToRight, 0.5f);
        // A fish in the middle that the cat does not catch (the cat is off at a button, or
        // the hatch is open and the cat no longer catches anything) would lie there for good,
        // and the gull could never be tapped again: it goes back to the gull like a netted one.
        invoke(&Level100Fish::hideFish, 2);
    }
}

void Level100Fish::hideFish() {
    // Back with the gull, any other return still pending is stale: it must not snatch a fish
    // that has been dropped again in the meantime.
    cancelInvoke(&Level100Fish::hideFish);
    // The parent comes first, since the position and scale below are relative to it.
    object().setParent(gull.get());
    object().setLocalPosition(startPos);
    // Makes up for the gull's mirroring: under a gull scaled 1 the fish gets -1, under one scaled
    // -1 it gets 1, so the product is -1 both times and the fish faces the same way.
    const float s = gull->lossyScale().x == 1 ? -1.0f : 1.0f;
    object().setLocalScale({s, 1, 1});
    setAnimationEnabled(*gull.get(), true);
}

void Level100Fish::catToLeft() {
    fireTrigger(*cat.get(), "New Trigger");
    invoke(&Level100Fish::pressLeftBtn, 1.5f);
    // The flag is read as the jump starts, not as it lands. The jump whose press opens the hatch
    // therefore leaves the cat on deck, and only a later one takes it down.
    if (isLukeOpen) invoke(&Level100Fish::catToTrum, 1.5f);
}

void Level100Fish::catToRight() {
    fireTrigger(*cat.get(), "New Trigger 0");
    invoke(&Level100Fish::pressRightBtn, 1.5f);
    if (isLukeOpen) invoke(&Level100Fish::catToTrum, 1.5f);
}

void Level100Fish::press(SceneObject& button, const Picture& picture) {
    if (auto* sprite = button.get<Sprite>()) sprite->picture = picture;
    // The scale is a fixed target, not a factor, so pressing a button again leaves it at 0.8.
    tweenScale(button, {0.8f, 0.8f, 1}, 0.2f);
    playSoundOf(&button);
}

void Level100Fish::pressLeftBtn() {
    press(*buttonLeft.get(), sprLeftButtonPressed);
    isLeftButtonPressed = true;
    // With the hatch already open the check is skipped, otherwise each later press would fire
    // "openLuk" again.
    if (!isLukeOpen) checkButtons();
}

void Level100Fish::pressRightBtn() {
    press(*buttonRight.get(), sprRightButtonPressed);
    isRightButtonPressed = true;
    if (!isLukeOpen) checkButtons();
}

void Level100Fish::checkButtons() {
    if (!isLeftButtonPressed || !isRightButtonPressed) return;
    fireTrigger(*luk.get(), "openLuk");
    // From here on the fish cannot land on the cat; in the middle it reaches "centerCollider"
    // instead, which has its own return.
    if (auto* collider = cat->get<Collider>()) collider->setColliderEnabled(false);
    isLukeOpen = true;
}

void Level100Fish::catToTrum() {
    // The animator is stopped so that it does not hold the cat in place against the tween down.
    setAnimationEnabled(*cat.get(), false);
    Vec3 p = cat->position();
    tweenPosition(*cat.get(), {p.x, p.y - 2, p.z}, 0.2f);
    object().setActive(false);
    gull->setActive(false);
    // Queued on a component whose own object was just switched off, so the ending depends on
    // delayed calls still running for an inactive object.
    invoke(&Level100Fish::closeLuk, 1);
}

void Level100Fish::closeLuk() {
    // Fired before the controller is looked up, so the hatch shuts even when the lookup fails; the
    // door then stays closed and an error is logged.
    fireTrigger(*luk.get(), "closeLuk");
    SceneObject* items = game().find("Items");
    auto* controller = items ? items->get<Level100Controller>() : nullptr;
    if (!controller) {
        logError("Level100Fish: \"Items\" has no Level100Controller");
        return;
    }
    controller->openDoor();
}

void Level100Fish::describe(TypeBuilder<Level100Fish>& t) {
    t.field("cat", &Level100Fish::cat).required();
    t.field("buttonLeft", &Level100Fish::buttonLeft).required();
    t.field("buttonRight", &Level100Fish::buttonRight).required();
    t.field("gull", &Level100Fish::gull).required();
    t.field("luk", &Level100Fish::luk).required();
    t.field("sprLeftButtonPressed", &Level100Fish::sprLeftButtonPressed);
    t.field("sprRightButtonPressed", &Level100Fish::sprRightButtonPressed);
    t.state("isLeftButtonPressed", &Level100Fish::isLeftButtonPressed);
    t.state("isRightButtonPressed", &Level100Fish::isRightButtonPressed);
    t.state("isLukeOpen", &Level100Fish::isLukeOpen);
    t.method("hideFish", &Level100Fish::hideFish)
        .method("catToLeft", &Level100Fish::catToLeft)
        .method("catToRight", &Level100Fish::catToRight)
        .method("pressLeftBtn", &Level100Fish::pressLeftBtn)
        .method("pressRightBtn", &Level100Fish::pressRightBtn)
        .method("checkButtons", &Level100Fish::checkButtons)
        .method("catToTrum", &Level100Fish::catToTrum)
        .method("closeLuk", &Level100Fish::closeLuk);
    t.message("OnTriggerEnter", &Level100Fish::OnTriggerEnter);
}

KH_COMPONENT(Level100Fish)

}  // namespace kh
