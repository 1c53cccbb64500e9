/*
 * Drives the bull as a loop of delayed calls: a flag starts a run, rotateBull turns the bull at
 * the edge, and one of the two StartPos methods walks it back and swaps the flags.
 * isDirectionRight names the side of the current or next run and flips only during the walk back.
 * The drinking detour leaves that loop and rejoins it through toLeft, unless the lasso cancels the
 * pending calls. The leg animation runs on its own timers alongside.
 */
#include "game/levels/Level004/level004_bull.h"
#include "game/levels/level_kit.h"

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/tween/tweens.h"
#include "game/inventory/inventory.h"
#include "game/levels/Level004/level004_flag.h"
#include "game/shell/exit.h"

namespace kh {

namespace {
// Used both for the tweens and for the calls that follow them, so the next step starts as the
// movement ends.
constexpr float kRunSeconds = 1.5f;

// Gives null both for an empty reference and for an object without a Level004Flag, so callers need
// one test.
Level004Flag* flagOf(const ObjectRef& flag) { return flag ? flag->get<Level004Flag>() : nullptr; }
}  // namespace

void Level004Bull::onStart() {
    isDirectionRight = true;
    invoke(&Level004Bull::bullLegAnimTop, 1);
}

void Level004Bull::triggerLeg(const std::string& trigger) {
    if (!bull_leg) return;
    if (auto* animator = bull_leg->get<Animator>()) animator->setTrigger(trigger);
}

// Together with stopLegAnim this repeats every 3.5 s: 2 s of pawing and 1.5 s of rest.
void Level004Bull::bullLegAnimTop() {
    triggerLeg("animateLeg");
    invoke(&Level004Bull::stopLegAnim, 2);
}

void Level004Bull::stopLegAnim() {
    triggerLeg("stopLegAnim");
    invoke(&Level004Bull::bullLegAnimTop, 1.5f);
}

void Level004Bull::setFlagCollider(const ObjectRef& flag, bool on) {
    if (!flag) return;
    if (auto* collider = flag->get<Collider>()) collider->setColliderEnabled(on);
}

// The herd's thunder and the charge off the edge at `x`; the turn comes when it is gone.
void Level004Bull::runTo(float x) {
    playSoundOf(&object());
    invoke(&Level004Bull::stopTabunAudio, kRunSeconds);
    Vec3 p = object().position();
    tweenPosition(object(), {x, p.y, p.z}, kRunSeconds);
    invoke(&Level004Bull::rotateBull, kRunSeconds);
}

void Level004Bull::moveBullRight() {
    // The used flag stops responding during the run; its collider comes back on only when the bull
    // returns from a run to the other side.
    setFlagCollider(flag_right, false);
    runTo(4);
}

void Level004Bull::moveBullLeft() {
    setFlagCollider(flag_left, false);
    // Compares the old value, then adds one. With runCount 0 the test 0 != 1 holds and the bull
    // charges, leaving 1; next time 1 != 1 fails and it goes to drink, after which the count is
    // reset to 0.
    if (runCount++ != 1) {
        runTo(-4);
        return;
    }
    // The second run to the left: thirsty, it stops at the water.
    Vec3 p = object().position();
    tweenPosition(object(), {-1, -0.23f, p.z}, kRunSeconds);
    runCount = 0;
    // Set as the bull sets off, so the lasso already works during the 1.5 s walk to the water.
    isBullDrink = true;
    invoke(&Level004Bull::bullHeadAnimLeft, kRunSeconds);
    if (auto* flag = flagOf(flag_left)) {
        flag->toStartPos();
        flag->isBullRun = false;
    }
    if (flag_left) flag_left->setActive(false);
}

// Negating the x scale mirrors the bull at once: 1 becomes -1, and the next turn makes it 1 again.
// isDirectionRight still holds the side of the run just finished, so it selects the matching way
// back.
void Level004Bull::rotateBull() {
    Vec3 s = object().lossyScale();
    tweenScale(object(), {-s.x, s.y, s.z}, 0);
    invoke(isDirectionRight ? &Level004Bull::toRightStartPos : &Level004Bull::toLeftStartPos, 0.4f);
}

void Level004Bull::toRightStartPos() {
    Vec3 p = object().position();
    tweenPosition(object(), {2, p.y, p.z}, kRunSeconds);
    isDirectionRight = false;
    if (flag_left) flag_left->setActive(true);
    if (auto* flag = flagOf(flag_left)) flag->isBullRun = false;
    setFlagCollider(flag_left, true);
    if (flag_right) flag_right->setActive(false);
}

void Level004Bull::toLeftStartPos() {
    Vec3 p = object().position();
    tweenPosition(object(), {-2, p.y, p.z}, kRunSeconds);
    isDirectionRight = true;
    if (flag_left) flag_left->setActive(false);
    if (flag_right) flag_right->setActive(true);
    setFlagCollider(flag_right, true);
}

void Level004Bull::bullHeadAnimLeft() {
    if (bull_head) tweenRotation(*bull_head.get(), {0, 0, 20}, 0.2f);
    invoke(&Level004Bull::bullHeadAnimRight, 0.2f);
}

// Counts the dips while drinking: the first three raises find 0, 1 and 2 and queue another dip,
// the fourth finds 3, resets the count and queues toLeft. Away from the water the count is 0, so
// neither branch runs and a single shake ends here.
void Level004Bull::bullHeadAnimRight() {
    if (bull_head) tweenRotation(*bull_head.get(), {0, 0, 0}, 0.2f);
    if (isBullDrink && headAnimCount <= 2) {
        invoke(&Level004Bull::bullHeadAnimLeft, 0.2f);
        ++headAnimCount;
    } else if (headAnimCount == 3) {
        headAnimCount = 0;
        invoke(&Level004Bull::toLeft, 1);
    }
}

void Level004Bull::toLeft() {
    isBullDrink = false;
    Vec3 p = object().position();
    // Also brings y back from -0.23 at the water to -0.74; the walk back keeps whatever y it
    // finds.
    tweenPosition(object(), {-4, -0.74f, p.z}, kRunSeconds);
    invoke(&Level004Bull::rotateBull, kRunSeconds);
}

void Level004Bull::lassoToBull() {
    if (!isBullDrink) {
        bullHeadAnimLeft();
        return;
    }
    if (rope) rope->setActive(true);
    level::useUpActiveItem(game());
    // Drops the queued dips and toLeft, so the bull stays at the water. It must come before the
    // next two lines, because both queue new calls that it would otherwise cancel.
    cancelInvoke();
    stopLegAnim();
    invoke(&Level004Bull::openDoor, 1);
}

void Level004Bull::openDoor() {
    level::openDoor(*this, nullptr, toolbox.get());
}

void Level004Bull::stopTabunAudio() {
    if (auto* sound = object().get<AudioSource>()) sound->stop();
}

void Level004Bull::describe(TypeBuilder<Level004Bull>& t) {
    t.field("bull_head", &Level004Bull::bull_head)
        .field("bull_leg", &Level004Bull::bull_leg)
        .field("flag_left", &Level004Bull::flag_left)
        .field("flag_right", &Level004Bull::flag_right)
        .field("rope", &Level004Bull::rope)
        .field("toolbox", &Level004Bull::toolbox)
        .field("isDirectionRight", &Level004Bull::isDirectionRight)
        .field("isBullDrink", &Level004Bull::isBullDrink);
    t.method("bullLegAnimTop", &Level004Bull::bullLegAnimTop)
        .method("stopLegAnim", &Level004Bull::stopLegAnim)
        .method("moveBullRight", &Level004Bull::moveBullRight)
        .method("moveBullLeft", &Level004Bull::moveBullLeft)
        .method("rotateBull", &Level004Bull::rotateBull)
        .method("toRightStartPos", &Level004Bull::toRightStartPos)
        .method("toLeftStartPos", &Level004Bull::toLeftStartPos)
        .method("bullHeadAnimLeft", &Level004Bull::bullHeadAnimLeft)
        .method("bullHeadAnimRight", &Level004Bull::bullHeadAnimRight)
        .method("toLeft", &Level004Bull::toLeft)
        .method("lassoToBull", &Level004Bull::lassoToBull)
        .method("openDoor", &Level004Bull::openDoor)
        .method("stopTabunAudio", &Level004Bull::stopTabunAudio);
}

KH_COMPONENT(Level004Bull)

}  // namespace kh
