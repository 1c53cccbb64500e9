/*
 * Moves one ball per swipe and takes it off the board once it meets its own cell. swipe sets one
 * direction flag, empties the feeler's list and switches the feeler on; move reads that list 0.1 s
 * later and slideTowards turns the nearest entry into a target. The trigger event of the cell
 * starts a second chain, onCollise, scaleBall and disablePoint, about 0.9 s long, which ends in
 * the controller's check.
 */
#include "game/levels/Level018/level018_ball.h"

#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/physics/box_collider.h"
#include "engine/tween/tweens.h"
#include "game/levels/Level018/level018_controller.h"
#include "game/levels/Level018/level018_shupalca.h"

namespace kh {

namespace {
constexpr float kFeelerSeconds = 0.1f;
constexpr float kSlideSeconds = 0.2f;

void play(AudioSource* source) {
    if (source) source->play();
}
}  // namespace

void Level018Ball::onStart() {
    colisSource = audioCol->get<AudioSource>();
    swipeSource = object().get<AudioSource>();
    if (!colisSource) logError("Level018Ball: audioCol has no AudioSource");
    if (!swipeSource) logError("Level018Ball: " + object().path() + " has no AudioSource");
    controller = game().findComponent<Level018Controller>();
    if (!controller) logError("Level018Ball: the scene has no Level018Controller");
}

void Level018Ball::swipe(bool& direction, float degrees) {
    // Cleared before direction is set, because direction refers to one of these four flags.
    isSwipeLeft = isSwipeRight = isSwipeTop = isSwipeBottom = false;
    direction = true;
    SceneObject& feeler = *shupalca.get();
    // Entries from the last swipe would otherwise compete with those of the new direction.
    if (auto* probe = feeler.get<Level018Shupalca>())
        probe->arrCollisedObjects.clear();
    else
        logError("Level018Ball: shupalca has no Level018Shupalca");
    feeler.setRotation({0, 0, degrees});
    feeler.setActive(true);
    invoke(&Level018Ball::move, kFeelerSeconds);
}

void Level018Ball::swipeLeft() { swipe(isSwipeLeft, 180); }
void Level018Ball::swipeRight() { swipe(isSwipeRight, 0); }
void Level018Ball::swipeTop() { swipe(isSwipeTop, 90); }
void Level018Ball::swipeDown() { swipe(isSwipeBottom, -90); }

void Level018Ball::move() {
    // Heard even when nothing is found and the ball stays.
    play(swipeSource);
    SceneObject& feeler = *shupalca.get();
    feeler.setActive(false);
    auto* probe = feeler.get<Level018Shupalca>();
    if (!probe) return;

    // The nearest obstacle (world x and y); of equal distances the one met first.
    SceneObject* nearest = nullptr;
    float nearestDistance = 0;
    Vec3 me = object().position();
    for (const ObjectRef& ref : probe->arrCollisedObjects) {
        SceneObject* o = ref.get();
        // The feeler takes objects by colour name, so this ball can be in the list; at distance 0
        // it would be the nearest.
        if (!o || o == &object()) continue;
        Vec3 p = o->position();
        float d = std::hypot(p.x - me.x, p.y - me.y);
        if (!nearest || d < nearestDistance) {
            nearest = o;
            nearestDistance = d;
        }
    }
    if (!nearest) return;
    slideTowards(*nearest);
    play(colisSource);
}

// Both parts must be in the name: for a ball named "red", "red_cell" is its own, while
// "yellow_cell" is not.
bool Level018Ball::isOwnCell(const SceneObject& o) const {
    const std::string& name = o.name();
    return name.find(object().name()) != std::string::npos && name.find("cell") != std::string::npos;
}

void Level018Ball::slideTowards(SceneObject& o) {
    Vec3 own = object().localPosition();
    Vec3 at = o.localPosition();
    Vec3 target = own;
    // Tested first, so the ball goes onto its cell in both x and y and keeps its own z. Anything
    // else stops it 0.5 short: swiping left towards an obstacle at x -1 gives -0.5, with y
    // unchanged. Both positions are local, so ball and obstacle must share one local space.
    if (isOwnCell(o)) {
        target = {at.x, at.y, own.z};
    } else if (isSwipeLeft) {
        target.x = at.x + moveDistance;
    } else if (isSwipeRight) {
        target.x = at.x - moveDistance;
    } else if (isSwipeTop) {
        target.y = at.y - moveDistance;
    } else if (isSwipeBottom) {
        target.y = at.y + moveDistance;
    }
    tweenPosition(object(), target, kSlideSeconds);
}

void Level018Ball::OnTriggerEnter(SceneObject* other) {
    // As long as the slide takes, so the ball has arrived on the cell before onCollise runs.
    if (other && isOwnCell(*other)) invoke(&Level018Ball::onCollise, 0.2f);
}

void Level018Ball::onCollise() {
    if (auto* box = object().get<BoxCollider>())
        box->setColliderEnabled(false);
    else
        logError("Level018Ball: " + object().path() + " has no BoxCollider");
    invoke(&Level018Ball::scaleBall, 0.2f);
    playSoundOf(magicAudio.get());
}

void Level018Ball::scaleBall() {
    tweenScale(object(), {0, 0, 0}, 0.5f);
    // Matches the length of the shrinking, so the object goes inactive only at its end.
    invoke(&Level018Ball::disablePoint, 0.5f);
}

void Level018Ball::disablePoint() {
    // Must come before checkFinish, which returns early while this ball is still active.
    object().setActive(false);
    if (controller) controller->checkFinish();
}

void Level018Ball::describe(TypeBuilder<Level018Ball>& t) {
    t.field("audioCol", &Level018Ball::audioCol).required()
        .field("magicAudio", &Level018Ball::magicAudio).required()
        .field("shupalca", &Level018Ball::shupalca).required();
    t.state("isSwipeRight", &Level018Ball::isSwipeRight)
        .state("isSwipeLeft", &Level018Ball::isSwipeLeft)
        .state("isSwipeTop", &Level018Ball::isSwipeTop)
        .state("isSwipeBottom", &Level018Ball::isSwipeBottom);
    t.method("swipeLeft", &Level018Ball::swipeLeft)
        .method("swipeRight", &Level018Ball::swipeRight)
        .method("swipeTop", &Level018Ball::swipeTop)
        .method("swipeDown", &Level018Ball::swipeDown)
        .method("move", &Level018Ball::move)
        .method("onCollise", &Level018Ball::onCollise)
        .method("scaleBall", &Level018Ball::scaleBall)
        .method("disablePoint", &Level018Ball::disablePoint);
    t.message("OnTriggerEnter", &Level018Ball::OnTriggerEnter);
}

KH_COMPONENT(Level018Ball)

}  // namespace kh
