/*
 * Takes one queen through pick-up, drop and judgement by a chain of timed calls. OnTouchDown
 * clears the controller's shared arrCollObjects and takes the marker; trigger events then fill
 * that list. OnTouchUp leads to check, which snaps her to the cell her foot reports or sends her
 * back to startPos. On a cell, checkCollisions follows and ends in the controller's checkFinish or
 * in a refusal. The delays are tuned to the tweens, so a longer tween needs longer delays after
 * it.
 */
#include "game/levels/Level075/level075_ferz.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/physics/box_collider.h"
#include "engine/render/sprite.h"
#include "engine/tween/tweens.h"
#include "game/levels/Level075/level075_controller.h"
#include "game/levels/Level075/level075_ferz_collider.h"

namespace kh {

void Level075Ferz::onStart() {
    startPos = object().localPosition();
    // Until she has been placed once, a refusal sends her back beside the board.
    peviousPosition = startPos;
    if (SceneObject* foot = object().child("ferz_col")) ferzCollider = foot->get<Level075FerzCollider>();
    if (!ferzCollider) logError("Level075Ferz: " + object().path() + " has no child \"ferz_col\" with a Level075FerzCollider");
    controller = game().findComponent<Level075Controller>(true);
    if (!controller) logError("Level075Ferz: the scene has no Level075Controller");
}

SceneObject* Level075Ferz::footObject() const {
    Level075FerzCollider* foot = ferzCollider.get();
    return foot ? &foot->object() : nullptr;
}

void Level075Ferz::setDrawingOrder(int order) {
    if (auto* sprite = object().get<Sprite>()) sprite->setSortingOrder(order);
}

void Level075Ferz::setBoxColliderEnabled(bool on) {
    if (auto* box = object().get<BoxCollider>()) box->setColliderEnabled(on);
}

void Level075Ferz::setMarkerActive(bool on) {
    Level075Controller* c = controller.get();
    if (SceneObject* marker = c ? c->colliders.get() : nullptr) marker->setActive(on);
}

void Level075Ferz::OnTouchDown(Vec2) {
    Level075Controller* c = controller.get();
    if (!c) return;
    // The queens share this list, so what the last one touched must go before this one is judged.
    c->arrCollObjects.clear();
    setDrawingOrder(1);
    if (SceneObject* marker = c->colliders.get()) {
        marker->setParent(&object());
        // The marker may come from another queen; zero offset and unit scale centre its lines on
        // this one.
        marker->setLocalPosition({0, 0, 0});
        marker->setLocalScale({1, 1, 1});
    }
    // The foot may have been switched off while she was off the board; without it no cell would be
    // found.
    if (SceneObject* foot = footObject()) foot->setActive(true);
}

void Level075Ferz::OnTriggerEnter(SceneObject* other) {
    Level075Controller* c = controller.get();
    // Cells and the board are ignored by name, and her own foot is left out, as it would have her
    // refused because of herself.
    if (!c || !other || other->name().find("ferz_col") == std::string::npos || other == footObject()) return;
    auto& touched = c->arrCollObjects;
    // More than one of her colliders can report the same foot, so it is listed once and its queen
    // blinks once.
    if (std::find(touched.begin(), touched.end(), ObjectRef(other)) == touched.end()) touched.push_back(other);
}

void Level075Ferz::OnTriggerExit(SceneObject* other) {
    Level075Controller* c = controller.get();
    if (!c || !other || other->name().find("ferz_col") == std::string::npos || other == footObject()) return;
    auto& touched = c->arrCollObjects;
    touched.erase(std::remove(touched.begin(), touched.end(), ObjectRef(other)), touched.end());
}

void Level075Ferz::OnTouchUp(Vec2) {
    isTouchUp = true;
    // Off until she has settled, so that she cannot be taken again in the middle of the move.
    setBoxColliderEnabled(false);
    if (Level075Controller* c = controller.get()) playSoundOf(c->breakAudio.get());
    invoke(&Level075Ferz::check, 0.1f);
    // From here the lines have 0.3 s to report what they touch: 0.1 s until check and 0.2 s more
    // until checkCollisions reads the list.
    setMarkerActive(true);
}

void Level075Ferz::check() {
    isTouchUp = false;
    Level075FerzCollider* foot = ferzCollider.get();
    SceneObject* cell = foot && foot->isCollised ? foot->collisedObj.get() : nullptr;
    if (cell) {
        // The cell's local position is used as the queen's own, so the queens' parent and the
        // cells' parent must share one coordinate space. A cell at (1.2, 0.4) puts her at (1.25,
        // 0.4), with her z kept.
        Vec3 c = cell->localPosition();
        tweenPosition(object(), {c.x + 0.05f, c.y, object().localPosition().z}, 0.1f);
        // The snap ends at 0.1 s, touches return at 0.11 s, and checkCollisions waits until 0.2 s,
        // when her lines have come to rest with her.
        invoke(&Level075Ferz::setStartPos, 0.1f);
        invoke(&Level075Ferz::enableFerzCollider, 0.11f);
        invoke(&Level075Ferz::checkCollisions, 0.2f);
    } else {
        tweenPosition(object(), startPos, 0.3f);
        setMarkerActive(false);
        // Off the board she gives up her last cell, so a later refusal returns her to the side.
        peviousPosition = startPos;
        // Touches come back just after the 0.3 s slide has ended.
        invoke(&Level075Ferz::enableFerzCollider, 0.31f);
        invoke(&Level075Ferz::disableColl, 0.1f);
        invoke(&Level075Ferz::setStartPos, 0.3f);
    }
}

// Moves nothing, whatever the name suggests: it undoes the raised drawing order that OnTouchDown
// gave her.
void Level075Ferz::setStartPos() { setDrawingOrder(0); }

void Level075Ferz::toPreviousPosition() {
    tweenPosition(object(), peviousPosition, 0.3f);
    setDrawingOrder(0);
}

void Level075Ferz::enableFerzCollider() { setBoxColliderEnabled(true); }

void Level075Ferz::checkCollisions() {
    Level075Controller* c = controller.get();
    if (!c) return;
    if (!c->arrCollObjects.empty()) {
        invoke(&Level075Ferz::checkCollisionWithAnouterFers, 0.11f);
        return;
    }
    setMarkerActive(false);
    invoke(&Level075Ferz::checkFinish, 0.15f);
    Level075FerzCollider* foot = ferzCollider.get();
    if (SceneObject* cell = foot ? foot->collisedObj.get() : nullptr) {
        Vec3 p = cell->localPosition();
        // Stored only after she has passed the test, so a refused queen still has her former place
        // to go back to.
        peviousPosition = {p.x, p.y, object().localPosition().z};
    }
}

void Level075Ferz::disableColl() {
    if (SceneObject* foot = footObject()) foot->setActive(false);
}

void Level075Ferz::checkFinish() {
    if (Level075Controller* c = controller.get()) c->checkFinish();
}

void Level075Ferz::checkCollisionWithAnouterFers() {
    if (Level075Controller* c = controller.get()) c->checkCollisionWithAnouterFers(&object());
    setMarkerActive(false);
}

void Level075Ferz::describe(TypeBuilder<Level075Ferz>& t) {
    t.state("startPos", &Level075Ferz::startPos)
        .state("peviousPosition", &Level075Ferz::peviousPosition)
        .state("isTouchUp", &Level075Ferz::isTouchUp);
    t.method("setStartPos", &Level075Ferz::setStartPos)
        .method("toPreviousPosition", &Level075Ferz::toPreviousPosition)
        .method("check", &Level075Ferz::check)
        .method("enableFerzCollider", &Level075Ferz::enableFerzCollider)
        .method("checkCollisions", &Level075Ferz::checkCollisions)
        .method("disableColl", &Level075Ferz::disableColl)
        .method("checkFinish", &Level075Ferz::checkFinish)
        .method("checkCollisionWithAnouterFers", &Level075Ferz::checkCollisionWithAnouterFers);
    t.message("OnTouchDown", &Level075Ferz::OnTouchDown)
        .message("OnTouchUp", &Level075Ferz::OnTouchUp)
        .message("OnTriggerEnter", &Level075Ferz::OnTriggerEnter)
        .message("OnTriggerExit", &Level075Ferz::OnTriggerExit);
}

KH_COMPONENT(Level075Ferz)

}  // namespace kh
