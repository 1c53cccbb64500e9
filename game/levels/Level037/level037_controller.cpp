/*
 * Carries out the steps at the stump and the stove, each through its own method. Only the last
 * part runs by itself: showFire queues hidePechka, which queues openDoor, so the door's turn comes
 * 4.3 s after the fire is lit.
 */
#include "game/levels/Level037/level037_controller.h"

#include "engine/audio/audio_source.h"
#include "engine/render/sprite.h"
#include "engine/tween/tweens.h"
#include "game/levels/level_kit.h"

namespace kh {

void Level037Controller::woodToStump() {
    SceneObject* log = wood.get();
    if (!log) return;
    auto* sprite = log->get<Sprite>();
    if (!sprite) {
        logError("Level037Controller: no Sprite on " + log->path());
        return;
    }
    // Leaves before the item is used up, so a second log isn't spent while one lies on the stump.
    // The axe hides this sprite when it cuts, which makes room for the next log.
    if (sprite->visible) return;
    level::useUpActiveItem(game());
    sprite->show();
}

void Level037Controller::woofToPech() {
    if (SceneObject* firewood = woof_part.get()) firewood->setActive(true);
}

void Level037Controller::showFire() {
    SceneObject* flames = fire.get();
    SceneObject* chimney = smoke.get();
    // Both objects are needed; without either, nothing is lit and the stove stays.
    if (!flames || !chimney) return;
    flames->setActive(true);
    tweenScale(*flames, {1, 1, 1}, 0.5f);
    chimney->setActive(true);
    invoke(&Level037Controller::hidePechka, 1.3f);
}

void Level037Controller::hidePechka() {
    SceneObject* stove = pechka.get();
    if (!stove) return;
    tweenPosition(*stove, {5.3f, 2.2f, stove->position().z}, 2);
    playSoundOf(stove);
    // The drive takes 2 s, so openDoor follows 1 s after the stove has stopped.
    invoke(&Level037Controller::openDoor, 3);
}

void Level037Controller::openDoor() { level::openDoor(*this, nullptr, &object()); }

void Level037Controller::describe(TypeBuilder<Level037Controller>& t) {
    t.field("wood", &Level037Controller::wood).required()
        .field("woof_part", &Level037Controller::woof_part).required()
        .field("fire", &Level037Controller::fire).required()
        .field("smoke", &Level037Controller::smoke).required()
        .field("pechka", &Level037Controller::pechka).required();
    t.method("woodToStump", &Level037Controller::woodToStump)
        .method("woofToPech", &Level037Controller::woofToPech)
        .method("showFire", &Level037Controller::showFire)
        .method("hidePechka", &Level037Controller::hidePechka)
        .method("openDoor", &Level037Controller::openDoor);
}

KH_COMPONENT(Level037Controller)

}  // namespace kh
