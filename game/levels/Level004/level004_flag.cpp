#include "game/levels/Level004/level004_flag.h"

#include "engine/tween/tweens.h"
#include "game/levels/Level004/level004_bull.h"

namespace kh {

namespace {
// Waves shorter than this many drag messages do not bother the bull.
constexpr int kWaveLength = 50;
}  // namespace

void Level004Flag::onStart() {
    startPos = object().position();
    isBullRun = false;
    bull = game().findComponent<Level004Bull>();
}

void Level004Flag::OnTouchDown(Vec2) { tweenPosition(object(), startPos, 0); }

void Level004Flag::OnTouchDrag(Vec2) {
    if (object().position().y < 0 && dragCount > kWaveLength && !isBullRun && bull) {
        if (bull->isDirectionRight)
            bull->moveBullRight();
        else
            bull->moveBullLeft();
        // Set after the call: a run to the water puts this flag away and clears the mark,
        // and the finger still on it must not send the bull off again.
        isBullRun = true;
    }
    ++dragCount;
}

void Level004Flag::OnTouchUp(Vec2) {
    dragCount = 0;
    tweenPosition(object(), startPos, 0.5f);
    isBullRun = false;
}

void Level004Flag::toStartPos() {
    dragCount = 0;
    isBullRun = false;
    tweenPosition(object(), startPos, 0);
}

void Level004Flag::describe(TypeBuilder<Level004Flag>& t) {
    t.field("dragCount", &Level004Flag::dragCount).field("isBullRun", &Level004Flag::isBullRun);
    t.method("toStartPos", &Level004Flag::toStartPos);
    t.message("OnTouchDown", &Level004Flag::OnTouchDown)
        .message("OnTouchDrag", &Level004Flag::OnTouchDrag)
        .message("OnTouchUp", &Level004Flag::OnTouchUp);
}

KH_COMPONENT(Level004Flag)

}  // namespace kh
