/*
 * Recognises vertical swipes on the shovel and plays each one as a chain of timed steps: OnTouchUp
 * turns the shovel, showRope changes the rope and tips the stone, and enableCollider either allows
 * the next swipe or leads to rockToBottom. The collider serves as the lock: it is off from an
 * accepted swipe until the chain gives it back. rotateCount goes up once per accepted swipe and
 * decides when the stone falls.
 */
#include "game/levels/Level038/level038_lopata.h"

#include <cmath>

#include "engine/physics/collider.h"
#include "engine/tween/tweens.h"
#include "game/levels/Level038/level038_controller.h"

namespace kh {

namespace {
constexpr float kSwipePixels = 10;  // a smaller vertical move is no swipe
constexpr float kTighten = 0.15f;   // how much shorter each later twist makes the rope
constexpr float kTip = 10;          // degrees the stone tips at each twist
constexpr int kTwistsToFall = 3;
}  // namespace

void Level038Lopata::OnTouchDown(Vec2 screenPos) {
    touchDownPos = screenPos;
    // Each touch starts without a drag: a later tap must not count the last swipe again.
    touchDragPos = {};
}

void Level038Lopata::OnTouchDrag(Vec2 screenPos) { touchDragPos = screenPos; }

void Level038Lopata::OnTouchUp(Vec2) {
    // A drag y of 0 stands for a touch without a drag. Up and down both count, and the limit
    // itself does not: from y 300, a drag to 290 is ignored, one to 289 is a swipe.
    if (touchDragPos.y == 0 || std::fabs(touchDownPos.y - touchDragPos.y) <= kSwipePixels) return;
    Vec3 angles = object().localRotation();
    tweenRotation(object(), {angles.x + 180, angles.y, angles.z}, 0.5f);
    // No further swipe can start while this twist plays, so the timers of two twists don't
    // overlap.
    setTouchable(false);
    invoke(&Level038Lopata::showRope, 0.3f);
    ++rotateCount;
}

void Level038Lopata::showRope() {
    SceneObject* twisted = ropeSkrutka.get();
    SceneObject* plain = ropeOnRock.get();
    SceneObject* stone = rock.get();
    if (!twisted || !plain || !stone) return;
    // An active twisted rope means that this is a later twist. The first one only swaps the plain
    // rope for the twisted one; from a scale of 1, the second shortens it to 0.85 and the third to
    // 0.7.
    if (twisted->activeSelf()) {
        tweenScale(*twisted, {twisted->lossyScale().x - kTighten, 1, 1}, 0.3f);
        invoke(&Level038Lopata::enableCollider, 0.3f);
    } else {
        twisted->setActive(true);
        plain->setActive(false);
        invoke(&Level038Lopata::enableCollider, 0.1f);
    }
    // The tip is added to the current angle, so a stone starting at 0 goes to 10, 20 and 30
    // degrees. The next twist reads the angle no sooner than 0.4 s later (0.1 s here, 0.3 s in
    // OnTouchUp), when this 0.3 s turn is over.
    tweenRotation(*stone, {0, 0, stone->localRotation().z + kTip}, 0.3f);
}

void Level038Lopata::enableCollider() {
    // rotateCount was already raised at the swipe, so it is 3 here after the third twist; the
    // collider then stays off for good.
    if (rotateCount > kTwistsToFall - 1)
        invoke(&Level038Lopata::rockToBottom, 0.3f);
    else
        setTouchable(true);
}

void Level038Lopata::rockToBottom() {
    SceneObject* stone = rock.get();
    SceneObject* twisted = ropeSkrutka.get();
    if (!stone || !twisted) return;
    tweenRotation(*stone, {0, 0, 90}, 0.3f);
    SceneObject* items = game().find("Items");
    auto* controller = items ? items->get<Level038Controller>() : nullptr;
    if (controller)
        controller->prepareToVibrateScreen();
    else
        logError("Level038Lopata: no Level038Controller on \"Items\"");
    // The shake is scheduled on the controller, not on this component, so the shovel can be
    // switched off right after the call.
    object().setActive(false);
    twisted->setActive(false);
}

void Level038Lopata::setTouchable(bool on) {
    if (auto* collider = object().get<Collider>())
        collider->setColliderEnabled(on);
    else
        logError("Level038Lopata: no collider on " + object().path());
}

void Level038Lopata::describe(TypeBuilder<Level038Lopata>& t) {
    t.field("ropeSkrutka", &Level038Lopata::ropeSkrutka).required()
        .field("ropeOnRock", &Level038Lopata::ropeOnRock).required()
        .field("rock", &Level038Lopata::rock).required();
    t.state("rotateCount", &Level038Lopata::rotateCount);
    t.method("showRope", &Level038Lopata::showRope)
        .method("enableCollider", &Level038Lopata::enableCollider)
        .method("rockToBottom", &Level038Lopata::rockToBottom);
    t.message("OnTouchDown", &Level038Lopata::OnTouchDown)
        .message("OnTouchDrag", &Level038Lopata::OnTouchDrag)
        .message("OnTouchUp", &Level038Lopata::OnTouchUp);
}

KH_COMPONENT(Level038Lopata)

}  // namespace kh
