/*
 * Plays a clack when a washer touches another washer or the left stop while Level058Controller has
 * the board zoomed in, and slides the washer on request. The start position is read once in
 * onStart, so toStartPos depends on that having run. Both slides last 0.5 s.
 */
#include "game/levels/Level058/level058_shaiba.h"

#include "engine/tween/tweens.h"
#include "game/levels/Level058/level058_controller.h"

namespace kh {

void Level058Shaiba::onStart() {
    startPos = object().localPosition();
    controller = game().findComponent<Level058Controller>(true);
    if (!controller) logError("Level058Shaiba: the scene has no Level058Controller");
}

// The distance counts from where the washer is now, so finished slides add up; isRight is left as
// it was.
void Level058Shaiba::toLeft(float distance) {
    Vec3 p = object().localPosition();
    tweenPosition(object(), {p.x - distance, p.y, object().position().z}, 0.5f);
}

void Level058Shaiba::toStartPos() {
    tweenPosition(object(), startPos, 0.5f);
    isRight = true;
}

void Level058Shaiba::OnTriggerEnter(SceneObject* other) {
    Level058Controller* board = controller.get();
    if (!other || !board || !board->isDeskScaled) return;
    const std::string& name = other->name();
    if (name.find("shaiba") != std::string::npos) board->playDeskAudio();
    if (name.find("left_collider") != std::string::npos) board->playDeskAudio();
}

void Level058Shaiba::describe(TypeBuilder<Level058Shaiba>& t) {
    t.state("isRight", &Level058Shaiba::isRight);
    t.method("toLeft", &Level058Shaiba::toLeft).method("toStartPos", &Level058Shaiba::toStartPos);
    t.message("OnTriggerEnter", &Level058Shaiba::OnTriggerEnter);
}

KH_COMPONENT(Level058Shaiba)

}  // namespace kh
