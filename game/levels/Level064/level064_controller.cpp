/*
 * Holds what the parts of the star chart share: the accepted figures, the names entered so far and
 * the list of stars. Level064Collider adds to currentPass and calls clickToPoint for each new
 * star; the line flagged there follows the finger until the pen meets another star.
 */
#include "game/levels/Level064/level064_controller.h"

#include "game/levels/Level064/level064_collider.h"
#include "game/levels/Level064/level064_line_object.h"
#include "game/levels/level_kit.h"

namespace kh {

void Level064Controller::onStart() {
    // The Big Dipper of the telescope's sky: the handle 1-2-3, then round the bowl 4-5-6-7 and
    // back to 4, either way round.
    password = "poakf2xnewl4unomx4cwzif3jgmbh6xpydz6chthm8vjcoh3";
    // Both strings join the stars' object names in the order they are entered, so renaming a star
    // means changing them too. The second "point4" is the closing star.
    password2 = "pofyt2hssxh1fgdyf9bshto2wfthg8ozenf7fptja6ajmau0";
}

void Level064Controller::clickToPoint(SceneObject* point) {
    if (!point) return;
    if (SceneObject* pen = mainCollider.get()) pen->setPosition(point->position());
    SceneObject* lineObject = point->child("LineObject");
    auto* line = lineObject ? lineObject->get<Level064LineObject>() : nullptr;
    if (!line) {
        logError("Level064Controller: the star " + point->path() + " has no LineObject");
        return;
    }
    // Only the line is started here; the star's name joins currentPass when the pen's trigger
    // meets the star.
    line->isPressed = true;
    line->isLineExist = false;
}

void Level064Controller::pointTouchUp() {
    SceneObject* penObject = mainCollider.get();
    auto* pen = penObject ? penObject->get<Level064Collider>() : nullptr;
    // isFinish protects a solved figure while it waits to be hidden, and isLineDrawing keeps a
    // lift without a stroke from buzzing.
    if (pen && !pen->isFinish && pen->isLineDrawing) pen->removeLines();
}

void Level064Controller::openDoor() { level::openDoor(*this, nullptr, &object()); }

void Level064Controller::describe(TypeBuilder<Level064Controller>& t) {
    t.field("arrPoints", &Level064Controller::arrPoints).required();
    t.field("mainCollider", &Level064Controller::mainCollider).required();
    t.field("errorAudio", &Level064Controller::errorAudio).required();
    t.field("magicAudio", &Level064Controller::magicAudio).required();
    t.field("minigame", &Level064Controller::minigame).required();
    t.method("clickToPoint", &Level064Controller::clickToPoint)
        .method("pointTouchUp", &Level064Controller::pointTouchUp)
        .method("openDoor", &Level064Controller::openDoor);
    t.state("password", &Level064Controller::password)
        .state("password2", &Level064Controller::password2)
        .state("currentPass", &Level064Controller::currentPass);
}

KH_COMPONENT(Level064Controller)

}  // namespace kh
