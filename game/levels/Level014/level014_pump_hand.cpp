/*
 * Turns touches on one handle first into fitting it, then into pulls. Until isNeedPos is set, a
 * release sends the handle home or fixes it on the pump; after that a drag past the mark sets
 * isDragged and the release runs pump. What a pull does depends on isHoseToPump in the controller:
 * the jet shows for a second, or the surface drops until the cellar is drained and the door is
 * opened.
 */
#include "game/levels/Level014/level014_pump_hand.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/box_collider.h"
#include "engine/tween/tweens.h"
#include "game/interaction/drag_listener.h"
#include "game/levels/Level014/level014_controller.h"

namespace kh {

namespace {
constexpr float kPullPixels = 20;
constexpr float kPullAngle = 20;
constexpr float kBottomMark = -2.4f;  // world y of the water surface that one more pull drains
const Vec3 kOnThePump{1.52f, 1.24f, 0.1f};
}  // namespace

void Level014PumpHand::onStart() {
    // Kept from before the first touch, for release to put the handle back.
    startScale = object().lossyScale();
    startPos = object().position();
    controller = game().findComponent<Level014Controller>(true);
    if (!controller) logError("Level014PumpHand: the scene has no Level014Controller");
}

void Level014PumpHand::OnTouchDown(Vec2 screenPos) {
    tweenScale(object(), {1, 1, 1}, 0.2f);
    touchDownPosX = screenPos.x;
}

void Level014PumpHand::OnTouchDrag(Vec2 screenPos) {
    // Holds once per pull, as isDragged then blocks it: down at 100, the drag to 121 tips the
    // handle.
    if (screenPos.x - touchDownPosX > kPullPixels && isNeedPos && !isDragged) {
        tweenRotation(object(), {0, 0, kPullAngle}, 0.2f);
        // Drops the showing or hiding of the jet still pending from an earlier pull.
        cancelInvoke();
        isDragged = true;
    }
}

void Level014PumpHand::OnTouchUp(Vec2) {
    if (isNeedPos && isDragged)
        pump();
    else
        release();
}

void Level014PumpHand::pump() {
    tweenRotation(object(), {0, 0, 0}, 0.2f);
    if (controller && controller->isHoseToPump) {
        SceneObject& surface = *water.get();
        const Vec3 p = surface.position();
        // Tested before the surface is lowered. From -2.0 two pulls give -2.3 and -2.6, and the
        // third finds it below the mark and takes it to -3.9.
        if (p.y <= kBottomMark) {
            tweenPosition(surface, {p.x, p.y - 1.3f, p.z}, 1);
            // Without this a further pull would cancel the pending openDoor.
            if (auto* box = object().get<BoxCollider>()) box->setColliderEnabled(false);
            invoke(&Level014PumpHand::openDoor, 2);
        } else {
            tweenPosition(surface, {p.x, p.y - 0.3f, p.z}, 0.4f);
        }
        playSoundOf(&surface);
    } else {
        invoke(&Level014PumpHand::showWaterStolb, 0.2f);
    }
    isDragged = false;
}

void Level014PumpHand::release() {
    isDragged = false;
    // Also reached with the fitted handle when the drag was too short for a pull.
    if (!isCollisionWithPump) {
        tweenScale(object(), startScale, 0.4f);
        // startPos is a world position; the handle lies under "Items" at the origin, where world
        // and local agree.
        tweenPosition(object(), startPos, 0.4f);
        return;
    }
    if (auto* drag = object().get<DragListener>()) drag->isTouch = false;
    tweenPosition(object(), kOnThePump, 0.2f);
    // Nothing in this class clears it again, so later drags count as pulls.
    isNeedPos = true;
}

void Level014PumpHand::showWaterStolb() {
    SceneObject& jet = *water_stolb.get();
    jet.setActive(true);
    playSoundOf(&jet);
    invoke(&Level014PumpHand::hideWaterStolb, 1);
}

void Level014PumpHand::hideWaterStolb() { water_stolb.get()->setActive(false); }

void Level014PumpHand::openDoor() {
    if (controller) controller->openDoor();
}

void Level014PumpHand::OnTriggerEnter(SceneObject* other) {
    if (other && other->name() == "pump") isCollisionWithPump = true;
}

void Level014PumpHand::OnTriggerExit(SceneObject* other) {
    if (other && other->name() == "pump") isCollisionWithPump = false;
}

void Level014PumpHand::describe(TypeBuilder<Level014PumpHand>& t) {
    t.field("water_stolb", &Level014PumpHand::water_stolb).required()
        .field("water", &Level014PumpHand::water).required()
        .state("isCollisionWithPump", &Level014PumpHand::isCollisionWithPump)
        .state("isNeedPos", &Level014PumpHand::isNeedPos)
        .state("isDragged", &Level014PumpHand::isDragged);
    t.method("showWaterStolb", &Level014PumpHand::showWaterStolb)
        .method("hideWaterStolb", &Level014PumpHand::hideWaterStolb)
        .method("openDoor", &Level014PumpHand::openDoor);
    t.message("OnTouchDown", &Level014PumpHand::OnTouchDown)
        .message("OnTouchDrag", &Level014PumpHand::OnTouchDrag)
        .message("OnTouchUp", &Level014PumpHand::OnTouchUp)
        .message("OnTriggerEnter", &Level014PumpHand::OnTriggerEnter)
        .message("OnTriggerExit", &Level014PumpHand::OnTriggerExit);
}

KH_COMPONENT(Level014PumpHand)

}  // namespace kh
