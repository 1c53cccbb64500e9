/*
 * Turns a drag into a one-way slide and lets the trigger exit decide which board may move next.
 * onStart records the rest position that OnTouchDrag measures against. The slide carries the bar
 * out of a board's trigger, and OnTriggerExit then marks that board and checks its turn. arrBoards
 * supplies the order: the board at index i waits for the one at i - 1.
 */
#include "game/levels/Level042/level042_stick.h"

#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/tween/tweens.h"
#include "game/interaction/drag_listener.h"
#include "game/levels/Level042/level042_board.h"

namespace kh {

using level042::boardOf;
using level042::setBoardDrag;

namespace {
constexpr float kPullToRelease = 0.2f;  // how far the bar is pulled before it slides out
constexpr float kOutX = 4.3f;           // where it ends up, off screen
}  // namespace

void Level042Stick::onStart() { startPos = object().position(); }

void Level042Stick::OnTouchDrag(Vec2) {
    Vec3 p = object().position();
    if (std::fabs(p.x - startPos.x) <= kPullToRelease) return;
    if (auto* drag = object().get<DragListener>())
        drag->isTouch = false;
    else
        logError("Level042Stick: no DragListener on " + object().path());
    // The side follows the sign of the world scale, so a bar mirrored with x = -1 leaves towards
    // -4.3.
    float outX = object().lossyScale().x > 0 ? kOutX : -kOutX;
    tweenPosition(object(), {outX, p.y, p.z}, 0.5f);
    auto* slide = object().get<AudioSource>();
    if (!slide || !slide->isPlaying()) playSoundOf(&object());
}

void Level042Stick::OnTriggerExit(SceneObject* other) {
    if (!other || other->name().find("board") == std::string::npos) return;
    auto* board = boardOf(other);
    if (!board) return;
    // Set before the turn is checked, so a board whose turn hasn't come still remembers that its
    // bar is out.
    board->isStickDeleted = true;
    for (size_t i = 0; i < arrBoards.size(); ++i) {
        if (arrBoards[i].get() != other) continue;
        if (i == 0) {
            setBoardDrag(other, true);
        } else if (auto* before = boardOf(arrBoards[i - 1].get()); before && before->isOnExit) {
            setBoardDrag(other, true);
        }
        return;
    }
}

void Level042Stick::describe(TypeBuilder<Level042Stick>& t) {
    t.field("arrBoards", &Level042Stick::arrBoards);
    t.message("OnTouchDrag", &Level042Stick::OnTouchDrag).message("OnTriggerExit", &Level042Stick::OnTriggerExit);
}

KH_COMPONENT(Level042Stick)

}  // namespace kh
