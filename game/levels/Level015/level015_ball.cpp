/*
 * Carries a swipe out in two steps and plays the ending. feel turns the feeler and switches it on;
 * 0.1 s later move switches it off, reads the blocks gathered in its arrButtons and slides the
 * ball to the nearest. The four flags hold the direction between the two steps, with one set at a
 * time. Reaching "exit" starts a chain of delayed calls, hideDesk and then openDoor.
 */
#include "game/levels/Level015/level015_ball.h"

#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/physics/circle_collider.h"
#include "engine/tween/tweens.h"
#include "game/levels/Level015/level015_desk.h"
#include "game/levels/Level015/level015_shupalca.h"
#include "game/levels/level_kit.h"

namespace kh {

void Level015Ball::onStart() {
    deskController = game().findComponent<Level015Desk>(true);
    if (!deskController) logError("Level015Ball: the scene has no Level015Desk");
    // Relies on audioCol being set, which describe marks as required; a missing AudioSource is
    // only logged, and the ball rolls silently.
    colisSource = audioCol.get()->get<AudioSource>();
    if (!colisSource) logError("Level015Ball: no AudioSource on " + audioCol.get()->path());
}

void Level015Ball::feel(float angle) {
    SceneObject& feeler = *shupalca.get();
    feeler.setRotation({0, 0, angle});
    feeler.setActive(true);
    // The feeler gathers blocks through trigger events, so it needs this time switched on before
    // move reads the list.
    invoke(&Level015Ball::move, 0.1f);
}

void Level015Ball::swipeLeft() {
    isSwipeLeft = true;
    isSwipeRight = isSwipeTop = isSwipeBottom = false;
    feel(180);
}

void Level015Ball::swipeRight() {
    isSwipeRight = true;
    isSwipeLeft = isSwipeTop = isSwipeBottom = false;
    feel(0);
}

void Level015Ball::swipeTop() {
    isSwipeTop = true;
    isSwipeLeft = isSwipeRight = isSwipeBottom = false;
    feel(90);
}

void Level015Ball::swipeDown() {
    isSwipeBottom = true;
    isSwipeLeft = isSwipeRight = isSwipeTop = false;
    feel(-90);
}

void Level015Ball::move() {
    SceneObject& feeler = *shupalca.get();
    feeler.setActive(false);
    auto* found = feeler.get<Level015Shupalca>();
    if (!found) {
        logError("Level015Ball: no Level015Shupalca on " + feeler.path());
        return;
    }
    const Vec3 here = object().position();
    SceneObject* nearest = nullptr;
    float nearestDistance = 0;
    for (const ObjectRef& ref : found->arrButtons) {
        SceneObject* block = ref.get();
        if (!block) continue;
        const Vec3 p = block->position();
        const float distance = std::hypot(p.x - here.x, p.y - here.y);
        // Strictly less: of two blocks equally far away the one met first is kept.
        if (!nearest || distance < nearestDistance) {
            nearest = block;
            nearestDistance = distance;
        }
    }
    if (nearest) {
        const Vec3 ball = object().localPosition();
        const Vec3 block = nearest->localPosition();
        // Only the coordinate along the swipe changes. Swiping right with moveDistance 0.5 and the
        // block at x 1 gives 0.5; a swipe left would give 1.5. Ball and block must share one local
        // space for this to hold.
        Vec3 target = ball;
        if (isSwipeLeft)
            target.x = block.x + moveDistance;
        else if (isSwipeRight)
            target.x = block.x - moveDistance;
        else if (isSwipeTop)
            target.y = block.y - moveDistance;
        else if (isSwipeBottom)
            target.y = block.y + moveDistance;
        tweenPosition(object(), target, 0.2f);
        if (colisSource) colisSource->play();
    }
    // A block left over from this swipe could otherwise be the nearest in the next, in another
    // direction.
    found->arrButtons.clear();
}

void Level015Ball::OnTriggerEnter(SceneObject* other) {
    if (!other || other->name() != "exit") return;
    // With the desk inactive no more swipes are passed to the ball while it drops.
    if (deskController) deskController->object().setActive(false);
    playSoundOf(other);
    invoke(&Level015Ball::hideDesk, 1);
}

void Level015Ball::hideDesk() {
    SceneObject& board = *desk.get();
    tweenScale(board, {0, 0, 0}, 1);
    tweenRotation(board, {0, 0, 120}, 1);
    if (auto* circle = object().get<CircleCollider>()) circle->setColliderEnabled(false);
    // Half a second after the board has finished shrinking, and 2.5 s after the ball met the exit.
    invoke(&Level015Ball::openDoor, 1.5f);
}

void Level015Ball::openDoor() { level::openDoor(*this, nullptr, toolboxAudio.get()); }

void Level015Ball::describe(TypeBuilder<Level015Ball>& t) {
    t.field("audioCol", &Level015Ball::audioCol).required()
        .field("toolboxAudio", &Level015Ball::toolboxAudio).required()
        .field("desk", &Level015Ball::desk).required()
        .field("shupalca", &Level015Ball::shupalca).required()
        .field("moveDistance", &Level015Ball::moveDistance)
        .state("isSwipeRight", &Level015Ball::isSwipeRight)
        .state("isSwipeLeft", &Level015Ball::isSwipeLeft)
        .state("isSwipeTop", &Level015Ball::isSwipeTop)
        .state("isSwipeBottom", &Level015Ball::isSwipeBottom);
    t.method("swipeLeft", &Level015Ball::swipeLeft)
        .method("swipeRight", &Level015Ball::swipeRight)
        .method("swipeTop", &Level015Ball::swipeTop)
        .method("swipeDown", &Level015Ball::swipeDown)
        .method("move", &Level015Ball::move)
        .method("hideDesk", &Level015Ball::hideDesk)
        .method("openDoor", &Level015Ball::openDoor);
    t.message("OnTriggerEnter", &Level015Ball::OnTriggerEnter);
}

KH_COMPONENT(Level015Ball)

}  // namespace kh
