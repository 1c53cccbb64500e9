/*
 * Animates the shark by swapping its picture and mirroring its scale, with timers to bring it back
 * to normal. A click shows a brief reaction and changes nothing else. moveAkulaRight starts the
 * final run: a turn each way, the dive, then the door 2.1 s after the call. All steps share the
 * one sprite, so the last timer to fire decides what is seen.
 */
#include "game/levels/Level023/level023_controller.h"

#include "engine/audio/audio_source.h"
#include "engine/render/sprite.h"
#include "engine/tween/tweens.h"
#include "game/levels/level_kit.h"

namespace kh {

// On a missing sprite or too short a list the shark keeps its present picture, and the calling
// step carries on with its timers.
void Level023Controller::showPicture(size_t index) {
    auto* sprite = akula->get<Sprite>();
    if (!sprite) {
        logError("Level023Controller: the shark has no Sprite");
        return;
    }
    if (index >= sprAkuls.size()) {
        logError("Level023Controller: sprAkuls needs three pictures");
        return;
    }
    sprite->picture = sprAkuls[index];
}

void Level023Controller::onAkulaClick() {
    playSoundOf(akula.get());
    showPicture(1);
    invoke(&Level023Controller::normalAkulaState, 0.2f);
}

void Level023Controller::normalAkulaState() {
    showPicture(0);
    // Undoes the mirroring of moveAkulaLeft; after a click or the first turn the scale is simply
    // set again.
    akula->setLocalScale({1, 1, 1});
}

void Level023Controller::moveAkulaRight() {
    showPicture(2);
    // All three delays count from here: normal at 0.2 s, the mirrored turn at 0.4 s, the dive at
    // 0.6 s. The second turn ends at 0.4 + 0.2 = 0.6 s, just as the dive begins.
    invoke(&Level023Controller::normalAkulaState, 0.2f);
    invoke(&Level023Controller::moveAkulaLeft, 0.4f);
    invoke(&Level023Controller::akulaToTrum, 0.6f);
}

void Level023Controller::moveAkulaLeft() {
    showPicture(2);
    // A negative x scale flips the same picture, so no fourth one is needed.
    akula->setLocalScale({-1, 1, 1});
    invoke(&Level023Controller::normalAkulaState, 0.2f);
}

void Level023Controller::akulaToTrum() {
    SceneObject& shark = *akula.get();
    Vec3 at = shark.position();
    tweenPosition(shark, {at.x, -3.5f, at.z}, 1);
    // The dive takes 1 s, which leaves half a second before the door opens.
    invoke(&Level023Controller::openDoor, 1.5f);
}

// This level has no lock object to hand over, hence the null.
void Level023Controller::openDoor() { level::openDoor(*this, nullptr, &object()); }

void Level023Controller::describe(TypeBuilder<Level023Controller>& t) {
    t.field("akula", &Level023Controller::akula).required()
        .field("sprAkuls", &Level023Controller::sprAkuls).required();
    t.method("onAkulaClick", &Level023Controller::onAkulaClick)
        .method("normalAkulaState", &Level023Controller::normalAkulaState)
        .method("moveAkulaRight", &Level023Controller::moveAkulaRight)
        .method("moveAkulaLeft", &Level023Controller::moveAkulaLeft)
        .method("akulaToTrum", &Level023Controller::akulaToTrum)
        .method("openDoor", &Level023Controller::openDoor);
}

KH_COMPONENT(Level023Controller)

}  // namespace kh
