/*
 * Runs a chain of steps in the yard, where each step activates an object or sets a flag that a
 * later one needs. stoneToWindow stores the paper's landing pose in three fields before it starts
 * the flight, and scalePaper tweens back to that same pose, so the throw has to come first.
 * scalePaper also sets isPaperOpen, which hideStone checks before it shows the lock and moves the
 * boulder.
 */
#include "game/levels/Level030/level030_controller.h"

#include "engine/audio/audio_source.h"
#include "engine/render/sprite.h"
#include "engine/tween/tweens.h"
#include "game/levels/level_kit.h"

namespace kh {

namespace {
constexpr float kFlightSeconds = 1.5f;
constexpr float kZoomSeconds = 0.5f;
constexpr float kStoneSeconds = 1.0f;
// The close-up fills the middle of the screen, in front of everything in the yard.
const Vec3 kZoomPosition{0, 0.4f, -3};
const Vec3 kZoomScale{3.6f, 3.6f, 1};
const Vec3 kZoomRotation{0, 0, 0};
}  // namespace

void Level030Controller::tweenPaper(SceneObject& sheet, Vec3 position, Vec3 scale, Vec3 rotation, float seconds) {
    tweenPosition(sheet, position, seconds);
    tweenScale(sheet, scale, seconds);
    tweenRotation(sheet, rotation, seconds);
}

void Level030Controller::stoneToWindow() {
    SceneObject* pane = window.get();
    if (!pane) return;
    playSoundOf(pane);
    if (auto* glass = pane->get<Sprite>()) glass->show();

    SceneObject* sheet = paper.get();
    if (!sheet) return;
    sheet->setActive(true);
    // Where the paper comes to rest: straight below the window, a little bigger, tilted.
    const Vec3 scale = sheet->lossyScale();
    // The pose is worked out once and kept, because scalePaper needs it again each time the
    // close-up is put away. The size builds on the world scale read just above: a sheet at 0.5
    // lands at 0.6.
    paperStartPos = {sheet->position().x, -1, -0.2f};
    paperStartRot = {0, 0, 300};
    paperStartScale = {scale.x + 0.1f, scale.y + 0.1f, 0};
    tweenPaper(*sheet, paperStartPos, paperStartScale, paperStartRot, kFlightSeconds);
}

void Level030Controller::scalePaper() {
    // Set on the first look and not cleared here again, so the boulder can still be pushed after
    // the paper has been put away.
    isPaperOpen = true;
    if (SceneObject* sheet = paper.get()) {
        if (isPaperScaled)
            tweenPaper(*sheet, paperStartPos, paperStartScale, paperStartRot, kZoomSeconds);
        else
            tweenPaper(*sheet, kZoomPosition, kZoomScale, kZoomRotation, kZoomSeconds);
    }
    // Flips after the tween was chosen from the old value. The first call goes from false to true
    // and shows the catcher, the second goes back to false and hides it.
    isPaperScaled = !isPaperScaled;
    if (SceneObject* catcher = closeArea.get()) catcher->setActive(isPaperScaled);
}

void Level030Controller::hideStone() {
    if (!isPaperOpen) return;
    SceneObject* lock = doorlock.get();
    if (!lock) return;
    // The lock is active before the boulder starts to move, so it comes into view as the boulder
    // slides off it.
    lock->setActive(true);
    SceneObject* boulder = stone.get();
    if (!boulder) return;
    const Vec3 at = boulder->position();
    tweenPosition(*boulder, {-3, at.y, at.z}, kStoneSeconds);
    playSoundOf(boulder);
}

void Level030Controller::openDoor() {
    SceneObject* lock = doorlock.get();
    if (!lock) return;
    level::openDoor(*this, lock, &object());
}

void Level030Controller::describe(TypeBuilder<Level030Controller>& t) {
    t.field("window", &Level030Controller::window).required()
        .field("paper", &Level030Controller::paper).required()
        .field("stone", &Level030Controller::stone).required()
        .field("doorlock", &Level030Controller::doorlock).required()
        .field("closeArea", &Level030Controller::closeArea);
    t.method("stoneToWindow", &Level030Controller::stoneToWindow)
        .method("scalePaper", &Level030Controller::scalePaper)
        .method("hideStone", &Level030Controller::hideStone)
        .method("openDoor", &Level030Controller::openDoor);
}

KH_COMPONENT(Level030Controller)

}  // namespace kh
