/*
 * Switches the maze board between small and full size and, once the maze is solved, sends it away
 * and opens the door. isScaled picks the way of each zoom, and the frame's z and the ball's
 * collider change along with it. That collider does more than meet cells: Level056Ball doesn't
 * move while it is off, so switching it also halts or releases the ball.
 */
#include "game/levels/Level056/level056_controller.h"

#include "engine/physics/box_collider.h"
#include "engine/tween/tweens.h"
#include "game/levels/level_kit.h"

namespace kh {

namespace {
constexpr float kSmall = 0.15f;        // the board's scale on its stand
constexpr float kZoomSeconds = 0.8f;
constexpr float kFrameZSmall = -1.5f;  // zoomed out the frame lies over the swipe reader...
constexpr float kFrameZBig = -0.1f;    // ...zoomed in, behind it
}  // namespace

void Level056Controller::setBoxEnabled(ObjectRef& ref, bool on) {
    SceneObject* o = ref.get();
    if (!o) return;
    if (auto* box = o->get<BoxCollider>())
        box->setColliderEnabled(on);
    else
        logError("Level056Controller: no BoxCollider on " + o->path());
}

void Level056Controller::scaleDesk() {
    SceneObject* board = desk.get();
    SceneObject* frame = deskCollider.get();
    if (!board || !frame) return;
    Vec3 f = frame->position();
    if (isScaled) {
        tweenScale(*board, {kSmall, kSmall, kSmall}, kZoomSeconds);
        setBoxEnabled(ball, false);
        frame->setPosition({f.x, f.y, kFrameZSmall});
    } else {
        tweenScale(*board, {1, 1, 1}, kZoomSeconds);
        // The zoom takes 0.8 s, so the collider comes on 0.4 s after the board has reached full
        // size, and the ball doesn't start running among cells that are still growing.
        invoke(&Level056Controller::enableBallCollider, 1.2f);
        frame->setPosition({f.x, f.y, kFrameZBig});
    }
    isScaled = !isScaled;
}

void Level056Controller::enableBallCollider() { setBoxEnabled(ball, true); }

void Level056Controller::hideDesk() {
    SceneObject* board = desk.get();
    if (!board) return;
    Vec3 p = board->position();
    // The slide ends at world x = -5 after 1 s, and openDoor follows 1 s after that.
    tweenPosition(*board, {-5, p.y, p.z}, 1);
    invoke(&Level056Controller::openDoor, 2);
    // Halts the ball and takes the zoom taps away from the frame, so a tap there can't rescale the
    // board while it slides off.
    setBoxEnabled(ball, false);
    setBoxEnabled(deskCollider, false);
}

void Level056Controller::openDoor() { level::openDoor(*this, nullptr, &object()); }

void Level056Controller::describe(TypeBuilder<Level056Controller>& t) {
    t.field("desk", &Level056Controller::desk).required()
        .field("deskCollider", &Level056Controller::deskCollider).required()
        .field("ball", &Level056Controller::ball).required();
    t.state("isScaled", &Level056Controller::isScaled);
    t.method("scaleDesk", &Level056Controller::scaleDesk)
        .method("enableBallCollider", &Level056Controller::enableBallCollider)
        .method("hideDesk", &Level056Controller::hideDesk)
        .method("openDoor", &Level056Controller::openDoor);
}

KH_COMPONENT(Level056Controller)

}  // namespace kh
