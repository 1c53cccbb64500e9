/*
 * Passes each tap to the tapped piece, then counts the pieces that show their right colour. Three
 * right ones switch off the clothes' colliders and start a chain of delayed calls: hideStranger
 * after 1 second, hideLenta 0.5 later and openDoor 1 second after that, 2.5 seconds in all. Each
 * step schedules the next, so dropping one leaves the door shut.
 */
#include "game/levels/Level079/level079_controller.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/box_collider.h"
#include "engine/tween/tweens.h"
#include "game/levels/Level079/level079_clothes.h"
#include "game/levels/level_kit.h"

namespace kh {

void Level079Controller::clickToMen(SceneObject* clothes) {
    auto* piece = clothes ? clothes->get<Level079Clothes>() : nullptr;
    if (!piece) {
        logError("Level079Controller: clickToMen needs a piece of clothes with a Level079Clothes");
        return;
    }
    piece->nextColor();
    // The check can follow at once, because nextColor updates the match before its colour tween
    // has run.
    checkClothes();
}

void Level079Controller::checkClothes() {
    int right = 0;
    for (const ObjectRef& ref : arrClothes)
        if (SceneObject* o = ref.get())
            if (auto* piece = o->get<Level079Clothes>(); piece && piece->goodColorShown()) ++right;
    // The count is fixed at three rather than taken from the list, so a change in the number of
    // pieces means a change here.
    if (right != 3) return;

    playSoundOf(magicAudio.get());
    // With the colliders off, no further tap can dye a piece or start the chain a second time.
    for (const ObjectRef& ref : arrClothes)
        if (SceneObject* o = ref.get())
            if (auto* box = o->get<BoxCollider>()) box->setColliderEnabled(false);
    invoke(&Level079Controller::hideStranger, 1);
}

void Level079Controller::hideStranger() {
    if (SceneObject* ghost = stranger.get()) tweenColor(*ghost, {1, 1, 1, 0}, 0.5f);
    invoke(&Level079Controller::hideLenta, 0.5f);
}

void Level079Controller::hideLenta() {
    if (SceneObject* tape = lenta.get()) tweenRotation(*tape, {0, 0, 35}, 0.5f);
    invoke(&Level079Controller::openDoor, 1);
}

void Level079Controller::openDoor() { level::openDoor(*this, nullptr, &object()); }

void Level079Controller::describe(TypeBuilder<Level079Controller>& t) {
    t.field("magicAudio", &Level079Controller::magicAudio).required()
        .field("lenta", &Level079Controller::lenta).required()
        .field("stranger", &Level079Controller::stranger).required()
        .field("arrClothes", &Level079Controller::arrClothes).required();
    t.method("clickToMen", &Level079Controller::clickToMen)
        .method("hideStranger", &Level079Controller::hideStranger)
        .method("hideLenta", &Level079Controller::hideLenta)
        .method("openDoor", &Level079Controller::openDoor);
}

KH_COMPONENT(Level079Controller)

}  // namespace kh
