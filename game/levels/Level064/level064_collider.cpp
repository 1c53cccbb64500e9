/*
 * Turns the pen's trigger contacts into a stroke. Each new star ends the pressed line, adds its
 * name to currentPass and has Level064Controller start the next line; a star that a finished line
 * already leaves has the string judged. A wrong figure goes to removeLines, a right one through
 * hideMinigame to openDoor by delayed calls. The stroke's state is spread over currentPass, the
 * flags of each Level064LineObject and previousCollisionObject, so removeLines has to reset them
 * together.
 */
#include "game/levels/Level064/level064_collider.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/circle_collider.h"
#include "engine/tween/tweens.h"
#include "game/levels/Level064/level064_controller.h"
#include "game/levels/Level064/level064_line_object.h"

namespace kh {

namespace {
Level064LineObject* lineOf(SceneObject* point) {
    SceneObject* child = point ? point->child("LineObject") : nullptr;
    return child ? child->get<Level064LineObject>() : nullptr;
}
}  // namespace

void Level064Collider::onStart() {
    controller = CompRef<Level064Controller>(game().findComponent<Level064Controller>());
    if (!controller) logError("Level064Collider: no Level064Controller in the scene");
    startPos = object().position();
}

void Level064Collider::OnTriggerEnter(SceneObject* other) {
    Level064Controller* c = controller.get();
    if (!other || !c) return;
    const std::string& name = other->name();
    // The star entered last has no finished line yet, so meeting it again would pass for a new
    // star and add its name twice.
    if (name == previousCollisionObject) return;
    const bool isPoint = name.find("point") != std::string::npos;
    Level064LineObject* line = isPoint ? lineOf(other) : nullptr;

    if (line && !line->isLineExist) {
        // A star not yet left: the line being drawn ends here and the next one starts.
        finishLinesAt(*other);
        previousCollisionObject = name;
        c->currentPass += name;
        playSoundOf(&object());
        // Has to follow finishLinesAt. On the first star that call may end the star's own line,
        // and clickToPoint sets it back to being drawn.
        c->clickToPoint(other);
        isLineDrawing = true;
        return;
    }

    c->currentPass += name;
    if (!isPoint) return;
    // Back on a star already left: the stroke closes the figure.
    if (!isRightFigure(*c)) {
        removeLines();
        return;
    }
    playSoundOf(c->magicAudio.get());
    // From here on pointTouchUp no longer wipes the lines when the finger lifts.
    isFinish = true;
    for (ObjectRef& ref : c->arrPoints) {
        SceneObject* point = ref.get();
        if (!point) continue;
        if (auto* circle = point->get<CircleCollider>()) circle->setColliderEnabled(false);
        Level064LineObject* drawn = lineOf(point);
        // The line still pressed is the one from the last new star, point7 or point5 in the
        // accepted figures; it is ended at the closing star.
        if (drawn && drawn->isPressed) {
            drawn->isPressed = false;
            drawn->isLineExist = true;
            drawn->nowPressPosition = other->position();
            drawn->setLinePosition();
        }
    }
    playSoundOf(&object());
    invoke(&Level064Collider::hideMinigame, 1.5f);
}

void Level064Collider::finishLinesAt(SceneObject& point) {
    for (ObjectRef& ref : controller.get()->arrPoints) {
        Level064LineObject* drawn = lineOf(ref.get());
        if (!drawn || !drawn->isPressed) continue;
        drawn->isPressed = false;
        drawn->isLineExist = true;
        // The end point has to be stored first, because setLinePosition reads it.
        drawn->nowPressPosition = point.position();
        drawn->setLinePosition();
    }
}

bool Level064Collider::isRightFigure(const Level064Controller& c) const {
    const std::string& pass = c.currentPass;
    if (pass.size() == c.password.size() && pass == c.password) return true;
    return pass.size() == c.password2.size() && pass == c.password2;
}

void Level064Collider::removeLines() {
    // Without this the next stroke could not begin on the star entered last.
    previousCollisionObject.clear();
    Level064Controller* c = controller.get();
    if (!c) return;
    c->currentPass.clear();
    object().setPosition(startPos);
    for (ObjectRef& ref : c->arrPoints) {
        if (Level064LineObject* drawn = lineOf(ref.get())) {
            // Clearing isPressed also stops the line's onUpdate from dragging the pen away from
            // startPos.
            drawn->isPressed = false;
            drawn->isLineExist = false;
            drawn->showLine(false);
        }
    }
    isLineDrawing = false;
    playSoundOf(c->errorAudio.get());
}

void Level064Collider::hideMinigame() {
    Level064Controller* c = controller.get();
    if (!c) return;
    for (ObjectRef& ref : c->arrPoints)
        if (Level064LineObject* drawn = lineOf(ref.get())) drawn->showLine(false);
    if (SceneObject* chart = c->minigame.get()) {
        const Vec3 p = chart->position();
        tweenPosition(*chart, {-5, p.y, p.z}, 1.5f);
    }
    // Counted from the judging, the chart starts to slide at 1.5 s, this call comes at 2.5 s and
    // the slide ends at 3 s.
    invoke(&Level064Collider::openDoor, 1);
}

void Level064Collider::openDoor() {
    if (Level064Controller* c = controller.get()) c->openDoor();
}

void Level064Collider::describe(TypeBuilder<Level064Collider>& t) {
    t.message("OnTriggerEnter", &Level064Collider::OnTriggerEnter);
    t.method("removeLines", &Level064Collider::removeLines)
        .method("hideMinigame", &Level064Collider::hideMinigame)
        .method("openDoor", &Level064Collider::openDoor);
    t.state("isLineDrawing", &Level064Collider::isLineDrawing)
        .state("isFinish", &Level064Collider::isFinish)
        .state("previousCollisionObject", &Level064Collider::previousCollisionObject);
}

KH_COMPONENT(Level064Collider)

}  // namespace kh
