/*
 * Moves the ball by a fixed step each frame along the direction flags, which are set from outside
 * and cleared by stop(). Entering a trigger ends the run and settles where the ball stands;
 * leaving a green cell tints it and marks it in its Level056Box. Those marks are the record of the
 * route: they decide whether a cell can still take the ball, and checkFinish compares them with
 * the two cell lists before it calls the board's hideDesk or restarts the level.
 */
#include "game/levels/Level056/level056_ball.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/box_collider.h"
#include "engine/tween/tweens.h"
#include "game/levels/Level056/level056_box.h"
#include "game/levels/Level056/level056_controller.h"
#include "game/ui/restart_level.h"

namespace kh {

namespace {
// At 60 frames a second the ball covers 0.05 * 60 = 3 local units a second, at 30 frames 1.5.
constexpr float kStep = 0.05f;  // local units a frame, whatever the frame rate
const Color kVisitedColor{82 / 255.0f, 80 / 255.0f, 116 / 255.0f, 1};

bool contains(const std::string& name, const char* part) { return name.find(part) != std::string::npos; }

Level056Box* boxOf(const SceneObject* cell) {
    if (!cell) return nullptr;
    auto* box = cell->get<Level056Box>();
    if (!box) logError("Level056Ball: no Level056Box on " + cell->path());
    return box;
}
}  // namespace

void Level056Ball::onStart() { startPos = object().localPosition(); }

void Level056Ball::onUpdate() {
    // With its collider off (the board zoomed out or still growing) the ball would meet no
    // cell and no wall and run off the board for good: it waits for the collider.
    auto* box = object().get<BoxCollider>();
    if (!box || !box->colliderEnabled()) return;
    Vec3 p = object().localPosition();
    if (isSwipeLeft) p.x -= kStep;
    if (isSwipeRight) p.x += kStep;
    if (isSwipeBottom) p.y -= kStep;
    if (isSwipeTop) p.y += kStep;
    object().setLocalPosition(p);
}

void Level056Ball::standOn(const SceneObject& cell) {
    Vec3 c = cell.localPosition();
    object().setLocalPosition({c.x, c.y, object().localPosition().z});
}

void Level056Ball::stop() { isSwipeRight = isSwipeLeft = isSwipeTop = isSwipeBottom = false; }

void Level056Ball::OnTriggerEnter(SceneObject* other) {
    if (!other) return;
    const std::string& name = other->name();
    if (name == "cell_finish") {
        standOn(*other);
        // The delay leaves time for the trigger exit of the last green cell to mark it; judged at
        // once, that cell could still count as unvisited.
        invoke(&Level056Ball::checkFinish, 0.1f);
    } else if (contains(name, "cell_green") || contains(name, "cell_red") || contains(name, "colliders")) {
        bool fresh = false;
        if (contains(name, "cell_green"))
            if (Level056Box* cell = boxOf(other)) fresh = !cell->isBombed;
        if (fresh) {
            standOn(*other);
            previosCollisionObject = ObjectRef(other);
        } else if (SceneObject* last = previosCollisionObject.get()) {
            standOn(*last);
        } else {
            // No green cell has taken the ball yet, so it goes back to its starting x and y.
            object().setLocalPosition({startPos.x, startPos.y, object().localPosition().z});
        }
    }
    // Runs for every object entered, whatever its name, so a trigger that matches no case above
    // still ends the run.
    stop();
}

void Level056Ball::OnTriggerExit(SceneObject* other) {
    if (!other || !contains(other->name(), "cell_green")) return;
    Level056Box* cell = boxOf(other);
    if (!cell) return;
    tweenColor(*other, kVisitedColor, 0.2f);
    // Set on leaving, so a cell stays fresh while the ball first stands on it. Thrown back here
    // later, the ball meets a visited cell and is put on previosCollisionObject, which is this
    // same cell.
    cell->isBombed = true;
}

bool Level056Ball::allBombed(const std::vector<ObjectRef>& cells, bool wanted) const {
    // An empty list passes for either value of wanted, while a null entry or a cell without a
    // Level056Box fails it.
    for (const ObjectRef& ref : cells) {
        Level056Box* cell = boxOf(ref.get());
        if (!cell || cell->isBombed != wanted) return false;
    }
    return true;
}

void Level056Ball::checkFinish() {
    if (allBombed(arrCells, true) && allBombed(arrFailCells, false)) {
        if (SceneObject* chime = magicAudio.get()) playSoundOf(chime);
        if (auto* board = game().findComponent<Level056Controller>())
            board->hideDesk();
        else
            logError("Level056Ball: the scene has no Level056Controller");
        return;
    }
    if (SceneObject* buzz = errorAudio.get()) playSoundOf(buzz);
    invoke(&Level056Ball::restartLevel, 1);
}

void Level056Ball::restartLevel() {
    if (auto* restart = game().findComponent<RestartLevel>(true))
        restart->restartLevel();
    else
        logError("Level056Ball: the scene has no RestartLevel");
}

void Level056Ball::describe(TypeBuilder<Level056Ball>& t) {
    // Of these fields only arrFailCells may be left out: with no forbidden cells its check in
    // checkFinish passes.
    t.field("arrCells", &Level056Ball::arrCells).required()
        .field("arrFailCells", &Level056Ball::arrFailCells)
        .field("magicAudio", &Level056Ball::magicAudio).required()
        .field("errorAudio", &Level056Ball::errorAudio).required();
    t.state("isSwipeRight", &Level056Ball::isSwipeRight)
        .state("isSwipeLeft", &Level056Ball::isSwipeLeft)
        .state("isSwipeTop", &Level056Ball::isSwipeTop)
        .state("isSwipeBottom", &Level056Ball::isSwipeBottom);
    t.method("checkFinish", &Level056Ball::checkFinish).method("restartLevel", &Level056Ball::restartLevel);
    t.message("OnTriggerEnter", &Level056Ball::OnTriggerEnter).message("OnTriggerExit", &Level056Ball::OnTriggerExit);
}

KH_COMPONENT(Level056Ball)

}  // namespace kh
