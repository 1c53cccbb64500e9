/*
 * Decides what a released board does and hands the turn to the next one. Leaving the trigger
 * "pole_left" sets isOnExit, and OnTouchUp uses it to choose between sending the board home and
 * giving it to physics. A board that drops may unlock its successor in arrBoards, but only if that
 * one's isStickDeleted is set; this class reads that flag and does not set it. The board named
 * "board5" also opens the door through Level042Controller.
 */
#include "game/levels/Level042/level042_board.h"

#include <algorithm>

#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "game/interaction/drag_listener.h"
#include "game/levels/Level042/level042_controller.h"
#include "game/levels/level_kit.h"

namespace kh {

namespace level042 {

Level042Board* boardOf(SceneObject* board) {
    // A null board gives nullptr without a log; only an object that lacks the component is
    // reported.
    if (!board) return nullptr;
    auto* b = board->get<Level042Board>();
    if (!b) logError("Level042: no Level042Board on " + board->path());
    return b;
}

void setBoardDrag(SceneObject* board, bool on) {
    if (!board) return;
    if (auto* drag = board->get<DragListener>())
        drag->isTouch = on;
    else
        logError("Level042: no DragListener on " + board->path());
}

}  // namespace level042

using level042::boardOf;
using level042::setBoardDrag;

void Level042Board::onStart() { startPos = object().position(); }

void Level042Board::OnTriggerExit(SceneObject* other) {
    if (!other || other->name() != "pole_left") return;
    if (auto* drag = object().get<DragListener>())
        drag->lockX = false;
    else
        logError("Level042Board: no DragListener on " + object().path());
    // Nothing here clears the flag, so a board moved back over the pole still falls when let go.
    isOnExit = true;
}

void Level042Board::OnTouchUp(Vec2) {
    auto* drag = object().get<DragListener>();
    // A board whose dragging is off can be touched and released too. Without this test a mere tap
    // on it would go on to the steps below.
    if (!drag || !drag->isTouch) return;
    if (!isOnExit) {
        // startPos is a world position; the boards lie under "Items" at the origin.
        level::backHome(object(), startPos, 0.5f);
        return;
    }
    if (auto* body = object().get<Rigidbody>())
        body->makeDynamic();
    else
        logError("Level042Board: no Rigidbody on " + object().path());
    // As a trigger the collider would only report overlaps; made solid, it lets the falling board
    // come to rest on other colliders.
    if (auto* box = object().get<BoxCollider>())
        box->setTrigger(false);
    else
        logError("Level042Board: no BoxCollider on " + object().path());

    // The board finds its own place in the list by object identity, and the entry after it is the
    // next to come off: the third of five, at index 2, unlocks index 3. The last board, or one not
    // in the list, unlocks nothing.
    auto self = std::find_if(arrBoards.begin(), arrBoards.end(),
                             [this](const ObjectRef& b) { return b.get() == &object(); });
    if (self != arrBoards.end() && self + 1 != arrBoards.end()) {
        SceneObject* next = (self + 1)->get();
        // A successor whose bar is still in is left locked; its dragging then has to be turned on
        // when the bar comes out.
        if (auto* b = boardOf(next); b && b->isStickDeleted) setBoardDrag(next, true);
    }
    invoke(&Level042Board::disableCollider, 1.5f);

    // The door depends on the object's name and not on its place in arrBoards, so renaming or
    // reordering the boards must keep "board5" the last to come off.
    if (object().name() != "board5") return;
    SceneObject* items = game().find("Items");
    auto* controller = items ? items->get<Level042Controller>() : nullptr;
    if (controller)
        controller->openDoor();
    else
        logError("Level042Board: no Level042Controller on \"Items\"");
}

void Level042Board::disableCollider() {
    // The body is made kinematic before the collider goes off; a dynamic body without its collider
    // would fall on through the ground.
    if (auto* body = object().get<Rigidbody>()) body->makeKinematic();
    if (auto* box = object().get<BoxCollider>()) box->setColliderEnabled(false);
}

void Level042Board::describe(TypeBuilder<Level042Board>& t) {
    t.field("arrBoards", &Level042Board::arrBoards);
    t.state("isOnExit", &Level042Board::isOnExit).state("isStickDeleted", &Level042Board::isStickDeleted);
    t.method("disableCollider", &Level042Board::disableCollider);
    t.message("OnTouchUp", &Level042Board::OnTouchUp).message("OnTriggerExit", &Level042Board::OnTriggerExit);
}

KH_COMPONENT(Level042Board)

}  // namespace kh
