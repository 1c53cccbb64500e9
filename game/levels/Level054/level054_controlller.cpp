/*
 * Runs a timed attempt to put all the stones into the vase, and what follows from its result.
 * clickToSkull raises the ball, enables the stones and schedules checkFinish, which counts the
 * stones by their height. A failed count goes to disableMagicBall, which resets the scene for
 * another try; a full one frees the skull for picking up and lowers the vase through hideVaza.
 * skullToDoor is a separate step that ends in openDoor. The ball's active state tells whether
 * attempts are still possible, while its sprite's visibility only shows that one is running.
 */
#include "game/levels/Level054/level054_controlller.h"

#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/physics/box_collider.h"
#include "engine/render/sprite.h"
#include "engine/tween/tweens.h"
#include "game/interaction/drag_listener.h"
#include "game/inventory/entity.h"
#include "game/levels/Level054/level054_stone.h"
#include "game/levels/level_kit.h"

namespace kh {

namespace {
// Time from the tap on the skull to the count of the stones; filling the vase sooner does not
// bring the count forward.
constexpr float kAttemptSeconds = 7;
// A distance relative to the ball's position, whereas kSunkVazaY below is the height the vase ends
// at.
constexpr float kBallRise = 0.7f;
constexpr float kSunkVazaY = -2.5f;
constexpr float kShaftFrontZ = -1;
// The drop sets the height exactly; the tolerance only absorbs the float rounding of the
// world transform, so a stone still falling into the vase does not count.
constexpr float kHeightTolerance = 1e-4f;
}  // namespace

void Level054Controlller::setSkullBox(bool on) {
    SceneObject* s = skull.get();
    if (!s) return;
    if (auto* box = s->get<BoxCollider>())
        box->setColliderEnabled(on);
    else
        logError("Level054Controlller: no BoxCollider on " + s->path());
}

void Level054Controlller::setBallVisible(bool on) {
    SceneObject* ball = magicBall.get();
    if (!ball) return;
    if (auto* sprite = ball->get<Sprite>())
        sprite->setVisible(on);
    else
        logError("Level054Controlller: no Sprite on " + ball->path());
}

void Level054Controlller::clickToSkull() {
    SceneObject* ball = magicBall.get();
    // checkFinish deactivates the ball on success, so later taps on the skull, whose box is on
    // again by then, start no new attempt.
    if (!ball || !ball->activeSelf()) return;
    setBallVisible(true);
    if (SceneObject* chime = magicAudio.get()) playSoundOf(chime);
    // The skull takes no taps during the attempt, so a second countdown cannot be started on top
    // of the first.
    setSkullBox(false);
    Vec3 p = ball->position();
    // A ball at y = 1 rises to 1.7, and disableMagicBall takes the same 0.7 off again.
    tweenPosition(*ball, {p.x, p.y + kBallRise, p.z}, 0.5f);
    invoke(&Level054Controlller::checkFinish, kAttemptSeconds);
    for (const ObjectRef& ref : arrStones)
        if (SceneObject* stone = ref.get()) {
            if (auto* drag = stone->get<DragListener>())
                drag->isTouch = true;
            else
                logError("Level054Controlller: no DragListener on " + stone->path());
        }
}

// Counts the stones resting at Level054Stone::kInVaseY. Only the height is compared: a stone
// 0.00005 away counts, one 0.01 away does not.
void Level054Controlller::checkFinish() {
    size_t inVaza = 0;
    for (const ObjectRef& ref : arrStones)
        if (SceneObject* stone = ref.get())
            if (std::fabs(stone->position().y - Level054Stone::kInVaseY) <= kHeightTolerance) ++inVaza;
    // Each entry of arrStones must be in place, so four stones out of five fail the attempt. An
    // entry whose object is gone is not counted and fails it as well.
    if (inVaza != arrStones.size()) {
        disableMagicBall();
        return;
    }
    SceneObject* chime = magicAudio.get();
    SceneObject* s = skull.get();
    SceneObject* vase = vaza.get();
    SceneObject* ball = magicBall.get();
    if (!chime || !s || !vase || !ball) return;
    playSoundOf(chime);
    // As a child of the vase the skull moves along when hideVaza lowers it.
    s->setParent(vase);
    ball->setActive(false);
    if (auto* item = s->get<Entity>())
        item->clickToPickUpTurnOn();
    else
        logError("Level054Controlller: the skull has no Entity");
    // The box has been off since clickToSkull and must be on again for the skull to be tapped and
    // picked up.
    setSkullBox(true);
    invoke(&Level054Controlller::hideVaza, 1);
}

// Undoes a failed attempt: the ball is hidden and lowered, each stone is sent to its start, and
// the skull can be tapped to try again.
void Level054Controlller::disableMagicBall() {
    SceneObject* ball = magicBall.get();
    if (!ball) return;
    setBallVisible(false);
    setSkullBox(true);
    Vec3 p = ball->position();
    tweenPosition(*ball, {p.x, p.y - kBallRise, p.z}, 0.5f);
    for (const ObjectRef& ref : arrStones)
        if (SceneObject* stone = ref.get()) {
            if (auto* home = stone->get<Level054Stone>())
                home->toStartPos();
            else
                logError("Level054Controlller: no Level054Stone on " + stone->path());
        }
}

// Sinks the vase with everything in it. The stones become its children first, so the single tween
// on the vase takes them down too.
void Level054Controlller::hideVaza() {
    SceneObject* vase = vaza.get();
    SceneObject* front = bottomPart.get();
    if (!vase || !front) return;
    for (const ObjectRef& ref : arrStones)
        if (SceneObject* stone = ref.get()) stone->setParent(vase);
    Vec3 f = front->position();
    // Only the depth of the front part changes, and it does so before the vase starts to move.
    front->setPosition({f.x, f.y, kShaftFrontZ});
    Vec3 p = vase->position();
    tweenPosition(*vase, {p.x, kSunkVazaY, p.z}, 1);
}

// Answers the skull being placed on the door. Without the chime or the socket object it stops
// before openDoor is scheduled.
void Level054Controlller::skullToDoor() {
    SceneObject* chime = magicAudio.get();
    SceneObject* socket = skullOnDoor.get();
    if (!chime || !socket) return;
    playSoundOf(chime);
    // A duration of 0 makes this an immediate change to opaque white, which shows the socket's
    // picture in its own colours.
    tweenColor(*socket, {1, 1, 1, 1}, 0);
    invoke(&Level054Controlller::openDoor, 1);
}

// Gives this object as the source of the sound that goes with the opening door.
void Level054Controlller::openDoor() { level::openDoor(*this, nullptr, &object()); }

void Level054Controlller::describe(TypeBuilder<Level054Controlller>& t) {
    t.field("magicBall", &Level054Controlller::magicBall).required()
        .field("skull", &Level054Controlller::skull).required()
        .field("vaza", &Level054Controlller::vaza).required()
        .field("magicAudio", &Level054Controlller::magicAudio).required()
        .field("skullOnDoor", &Level054Controlller::skullOnDoor).required()
        .field("bottomPart", &Level054Controlller::bottomPart).required()
        .field("arrStones", &Level054Controlller::arrStones).required();
    t.method("clickToSkull", &Level054Controlller::clickToSkull)
        .method("checkFinish", &Level054Controlller::checkFinish)
        .method("disableMagicBall", &Level054Controlller::disableMagicBall)
        .method("hideVaza", &Level054Controlller::hideVaza)
        .method("skullToDoor", &Level054Controlller::skullToDoor)
        .method("openDoor", &Level054Controlller::openDoor);
}

KH_COMPONENT(Level054Controlller)

}  // namespace kh
