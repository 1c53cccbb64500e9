/*
 * Plays the letterbox as a chain of delayed calls: keyToLock leads to hideLock after 0.5 s, which
 * leads to openCap 0.3 s later, while the padlock is still falling. openCap sets letterStartPos,
 * the place scaleLetter returns the letter to, so it has to run before a zoom out.
 */
#include "game/levels/Level063/level063_controller.h"

#include "engine/audio/audio_source.h"
#include "engine/tween/tweens.h"

namespace kh {

namespace {
constexpr float kLetterRestScale = 0.4f;
}  // namespace

void Level063Controller::keyToLock() {
    playSoundOf(&object());
    invoke(&Level063Controller::hideLock, 0.5f);
}

void Level063Controller::hideLock() {
    SceneObject* lock = postLock.get();
    if (!lock) return;  // a required reference: its absence is reported when the scene loads
    const Vec3 p = lock->position();
    tweenPosition(*lock, {p.x, -1.3f, p.z}, 0.5f);
    invoke(&Level063Controller::openCap, 0.3f);
}

void Level063Controller::openCap() {
    SceneObject* closed = capClose.get();
    SceneObject* open = capOpen.get();
    SceneObject* paperObject = letter.get();
    // All three are checked before one is changed, so a missing object leaves the box as it was.
    if (!closed || !open || !paperObject) return;
    closed->setActive(false);
    open->setActive(true);
    SceneObject& paper = *paperObject;
    paper.setActive(true);
    const Vec3 p = paper.position();
    // Stored as the target instead of being read back later, so it is right even during the
    // flight. A letter at x 1 comes to rest at x 1.3.
    letterStartPos = {p.x + 0.3f, -1.5f, p.z};
    tweenPosition(paper, letterStartPos, 1);
    tweenRotation(paper, {0, 0, 359}, 1);
    tweenScale(paper, {kLetterRestScale, kLetterRestScale, 1}, 1);
}

void Level063Controller::scaleLetter() {
    SceneObject* paperObject = letter.get();
    SceneObject* veil = letter_col.get();
    if (!paperObject || !veil) return;
    SceneObject& paper = *paperObject;
    if (isLetterScaled) {
        tweenScale(paper, {kLetterRestScale, kLetterRestScale, 1}, 1);
        tweenPosition(paper, letterStartPos, 1);
        veil->setActive(false);
    } else {
        tweenScale(paper, {1, 1, 1}, 1);
        // Keeping z leaves the letter's depth relative to the veil unchanged.
        tweenPosition(paper, {0, 1, paper.position().z}, 1);
        veil->setActive(true);
    }
    // Flipped at once, not when the tweens end, so a tap in mid-zoom turns the letter back.
    isLetterScaled = !isLetterScaled;
}

void Level063Controller::describe(TypeBuilder<Level063Controller>& t) {
    t.field("postLock", &Level063Controller::postLock).required();
    t.field("capOpen", &Level063Controller::capOpen).required();
    t.field("capClose", &Level063Controller::capClose).required();
    t.field("letter", &Level063Controller::letter).required();
    t.field("letter_col", &Level063Controller::letter_col).required();
    t.method("keyToLock", &Level063Controller::keyToLock)
        .method("hideLock", &Level063Controller::hideLock)
        .method("openCap", &Level063Controller::openCap)
        .method("scaleLetter", &Level063Controller::scaleLetter);
    t.state("isLetterScaled", &Level063Controller::isLetterScaled);
}

KH_COMPONENT(Level063Controller)

}  // namespace kh
