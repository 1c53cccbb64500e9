/*
 * Turns a finished drag into a direction flag on the scene's Level056Ball. Touch down stores the
 * start, each drag event overwrites the end, and touch up compares the two without using its own
 * position. The flags are all it sets: the ball moves itself and clears them when it enters a
 * trigger.
 */
#include "game/levels/Level056/level056_desk.h"

#include <cmath>

#include "engine/audio/audio_source.h"
#include "game/levels/Level056/level056_ball.h"

namespace kh {

namespace {
constexpr float kSwipePixels = 40;  // a shorter move along the main axis sets nothing
}  // namespace

void Level056Desk::onStart() {
    ball = CompRef<Level056Ball>(game().findComponent<Level056Ball>());
    if (!ball) {
        logError("Level056Desk: the scene has no Level056Ball");
        return;
    }
    ballAudio = CompRef<AudioSource>(ball->object().get<AudioSource>());
    // Swipes work without the sound source; they are just silent.
    if (!ballAudio) logError("AudioSource missing on " + ball->object().path());
}

void Level056Desk::OnTouchDown(Vec2 screenPos) {
    touchDownPosX = screenPos.x;
    touchDownPosY = screenPos.y;
}

void Level056Desk::OnTouchDrag(Vec2 screenPos) {
    touchDownUpX = screenPos.x;
    touchDownUpY = screenPos.y;
    isDragged = true;
}

void Level056Desk::OnTouchUp(Vec2) {
    if (!isDragged) return;
    Level056Ball* runner = ball.get();
    if (!runner) return;
    // Start minus end, so the signs run against the movement: from x = 300 to 240 dx is 60, a
    // swipe to the left, while 300 to 340 gives -40, which is not yet enough.
    const float dx = touchDownPosX - touchDownUpX;
    const float dy = touchDownPosY - touchDownUpY;
    bool set = false;
    // Equal moves on both axes count as vertical.
    if (std::fabs(dx) > std::fabs(dy)) {
        if (dx < -kSwipePixels) set = runner->isSwipeRight = true;
        else if (dx > kSwipePixels) set = runner->isSwipeLeft = true;
    } else {
        if (dy < -kSwipePixels) set = runner->isSwipeTop = true;
        else if (dy > kSwipePixels) set = runner->isSwipeBottom = true;
    }
    if (set) {
        if (AudioSource* roll = ballAudio.get()) roll->play();
        return;  // isDragged stays set: the next touch is judged against this drag's end
    }
    isDragged = false;
}

void Level056Desk::describe(TypeBuilder<Level056Desk>& t) {
    t.state("isDragged", &Level056Desk::isDragged);
    t.message("OnTouchDown", &Level056Desk::OnTouchDown)
        .message("OnTouchDrag", &Level056Desk::OnTouchDrag)
        .message("OnTouchUp", &Level056Desk::OnTouchUp);
}

KH_COMPONENT(Level056Desk)

}  // namespace kh
