/*
 * Keeps the objects the stones share and answers their calls. A Level050Stone has
 * enableStoneCollider shut out the other stones while it is held, and calls checkFinish after it
 * has landed. The stone that gets true back runs the collapse itself, using the references kept
 * here, and calls openDoor at the end.
 */
#include "game/levels/Level050/level050_controller.h"

#include "engine/audio/audio_source.h"
#include "engine/anim/animator.h"
#include "engine/physics/box_collider.h"
#include "game/levels/level_kit.h"

namespace kh {

void Level050Controller::clickToSnake() {
    SceneObject* s = snake.get();
    if (!s) return;
    playSoundOf(s);
    SceneObject* crate = yasik.get();
    if (!crate) return;
    if (auto* animator = crate->get<Animator>()) animator->setTrigger("shake");
    else logError("Level050Controller: no Animator on " + crate->path());
}

void Level050Controller::enableStoneCollider(bool on, const std::string& name) {
    for (auto& ref : arrStones) {
        SceneObject* stone = ref.get();
        if (!stone) continue;
        // The name counts only when turning off: the held stone must keep answering. Turning on
        // includes stones already landed, which Level050Stone holds back with isFinishPos.
        if (!on && stone->name() == name) continue;
        if (auto* box = stone->get<BoxCollider>()) box->setColliderEnabled(on);
        else logError("Level050Controller: no BoxCollider on " + stone->path());
    }
}

bool Level050Controller::checkFinish() {
    SceneObject* a = stone1.get();
    SceneObject* b = stone2.get();
    SceneObject* c = stone3.get();
    SceneObject* frame = scaffold.get();
    if (!a || !b || !c || !frame) return false;
    // Exact equality relies on each landed stone being tweened to the same height, the scaffold's
    // y plus 0.2. Stones ask only after landing, so three stones still on the ground never get
    // here.
    if (a->position().y != b->position().y || b->position().y != c->position().y) return false;
    // As children of the scaffold the stones go down with it when it is tweened to the ground.
    a->setParent(frame);
    b->setParent(frame);
    c->setParent(frame);
    return true;
}

void Level050Controller::openDoor() { level::openDoor(*this, nullptr, &object()); }

void Level050Controller::describe(TypeBuilder<Level050Controller>& t) {
    t.field("stone1", &Level050Controller::stone1).required()
        .field("stone2", &Level050Controller::stone2).required()
        .field("stone3", &Level050Controller::stone3).required()
        .field("boomAudio", &Level050Controller::boomAudio).required()
        .field("smoke", &Level050Controller::smoke).required()
        .field("scaffold", &Level050Controller::scaffold).required()
        .field("snake", &Level050Controller::snake).required()
        .field("yasik", &Level050Controller::yasik).required()
        .field("arrStones", &Level050Controller::arrStones);
    // enableStoneCollider takes two arguments: the stones call it from code.
    t.method("clickToSnake", &Level050Controller::clickToSnake)
        .method("checkFinish", &Level050Controller::checkFinish)
        .method("openDoor", &Level050Controller::openDoor);
}

KH_COMPONENT(Level050Controller)

}  // namespace kh
