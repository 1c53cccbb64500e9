/*
 * Turns a drag up and to the left into pulls of the starter cord and starts the engine on the
 * third pull that counts. Touch-down stores the reference point, an accepted drag message moves
 * the handle one fixed step however far the finger went, and the release judges the distance
 * covered. Pulls count only once Level061Controller has set isEngineReady. Starting the engine
 * activates the smoke, which Level061Kosilka waits for, and enables the mower's Animator.
 */
#include "game/levels/Level061/level061_ruchka.h"

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/tween/tweens.h"
#include "game/levels/Level061/level061_controller.h"

namespace kh {

namespace {
constexpr Vec2 kClimbStep{-0.065f, 0.1f};  // one drag message: along the handlebar
constexpr float kRopeStep = 0.035f;        // the cord pays out as far
constexpr float kHighestY = 1.5f;          // the handle climbs no higher (world y)
// At 0.065 a step, six steps make 0.39 and fall short, while the seventh makes 0.455 and counts,
// provided the handle's parent is unscaled.
constexpr float kPullLength = 0.4f;        // a pull is a climb of more than this in x
constexpr Vec2 kPulledOut{-0.672f, 2.07f}; // the end of the cord, on the mower
constexpr Vec2 kRopePulledScale{0.87f, 0.7f};
}  // namespace

void Level061Ruchka::onStart() {
    startPos = object().localPosition();
    ropeStartScale = rope->lossyScale();
}

void Level061Ruchka::OnTouchDown(Vec2 screenPos) { touchDownPos = screenPos; }

void Level061Ruchka::OnTouchDrag(Vec2 screenPos) {
    if (!(screenPos.x < touchDownPos.x && screenPos.y > touchDownPos.y)) return;
    Vec3 p = object().position();
    // Tested before the step, so the last one can end above the limit, as from 1.45 to 1.55.
    if (!(p.y < kHighestY)) return;
    object().setPosition({p.x + kClimbStep.x, p.y + kClimbStep.y, p.z});
    SceneObject* cord = rope.get();
    // The world scale is read and the local scale written; the two agree only while the cord's
    // parents are unscaled.
    Vec3 s = cord->lossyScale();
    cord->setLocalScale({s.x, s.y + kRopeStep, s.z});
    playSoundOf(&object());
}

void Level061Ruchka::OnTouchUp(Vec2) {
    SceneObject* cord = rope.get();
    if (startPos.x - object().localPosition().x > kPullLength) {
        tweenPosition(object(), {kPulledOut.x, kPulledOut.y, object().position().z}, 0.2f);
        tweenScale(*cord, {kRopePulledScale.x, kRopePulledScale.y, cord->lossyScale().z}, 0.2f);
        // Waits out the 0.2 s of the pull, so that the way back does not overlap it.
        invoke(&Level061Ruchka::toStartPos, 0.2f);
        SceneObject* items = game().find("Items");
        auto* controller = items ? items->get<Level061Controller>() : nullptr;
        if (!controller)
            logError("Level061Ruchka: no Level061Controller on \"Items\"");
        else if (controller->isEngineReady)
            ++engineStartCount;
    } else {
        toStartPos();
        auto* source = object().get<AudioSource>();
        // A sound still playing from the drag is left to finish instead of being started again.
        if (!source || !source->isPlaying()) playSoundOf(&object());
    }

    // Tested after the count above, so the third pull starts the engine on its own release.
    if (engineStartCount == 3) {
        playSoundOf(cord);
        smoke->setActive(true);
        if (auto* animator = kosilka->get<Animator>())
            animator->setEnabled(true);
        else
            logError("Level061Ruchka: no Animator on " + kosilka->path());
    }
}

void Level061Ruchka::toStartPos() {
    tweenPosition(object(), startPos, 0.2f);
    tweenScale(*rope.get(), ropeStartScale, 0.2f);
}

void Level061Ruchka::describe(TypeBuilder<Level061Ruchka>& t) {
    t.field("rope", &Level061Ruchka::rope).required()
        .field("smoke", &Level061Ruchka::smoke).required()
        .field("kosilka", &Level061Ruchka::kosilka).required()
        .state("engineStartCount", &Level061Ruchka::engineStartCount);
    t.message("OnTouchDown", &Level061Ruchka::OnTouchDown)
        .message("OnTouchDrag", &Level061Ruchka::OnTouchDrag)
        .message("OnTouchUp", &Level061Ruchka::OnTouchUp);
    t.method("toStartPos", &Level061Ruchka::toStartPos);
}

KH_COMPONENT(Level061Ruchka)

}  // namespace kh
