/*
 * Hands each of the four swipes to the ball and then plays a sound. The sound does not depend on
 * the outcome: it plays even when no block is found and the ball stays put.
 */
#include "game/levels/Level015/level015_desk.h"

#include "engine/audio/audio_source.h"
#include "game/levels/Level015/level015_ball.h"

namespace kh {

void Level015Desk::onStart() {
    // Needs ball to be set; describe marks it required. If that object carries no Level015Ball,
    // the swipes still sound but move nothing.
    ballController = ball.get()->get<Level015Ball>();
    if (!ballController) logError("Level015Desk: no Level015Ball on " + ball.get()->path());
    descAudio = object().get<AudioSource>();
    if (!descAudio) logError("Level015Desk: no AudioSource on " + object().path());
}

void Level015Desk::whoosh() {
    if (descAudio) descAudio->play();
}

void Level015Desk::swipeLeft() {
    if (ballController) ballController->swipeLeft();
    whoosh();
}

void Level015Desk::swipeRight() {
    if (ballController) ballController->swipeRight();
    whoosh();
}

void Level015Desk::swipeTop() {
    if (ballController) ballController->swipeTop();
    whoosh();
}

void Level015Desk::swipeDown() {
    if (ballController) ballController->swipeDown();
    whoosh();
}

void Level015Desk::describe(TypeBuilder<Level015Desk>& t) {
    t.field("ball", &Level015Desk::ball).required();
    t.method("swipeLeft", &Level015Desk::swipeLeft)
        .method("swipeRight", &Level015Desk::swipeRight)
        .method("swipeTop", &Level015Desk::swipeTop)
        .method("swipeDown", &Level015Desk::swipeDown);
}

KH_COMPONENT(Level015Desk)

}  // namespace kh
