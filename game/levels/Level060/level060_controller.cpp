/*
 * Judges the sequence of pressed stones and plays the ending of the puzzle. Level060Stone edits
 * currentPass and calls checkFinish after a tap; a wrong full sequence is cleared here and the
 * stones are raised through toStartState. A solved board goes through timed steps, hideDesk after
 * 1 s and openDoor another second later.
 */
#include "game/levels/Level060/level060_controller.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/box_collider.h"
#include "engine/tween/tweens.h"
#include "game/levels/Level060/level060_stone.h"
#include "game/levels/level_kit.h"

namespace kh {

// The flag flips at once, not when the zoom ends, so a call during the zoom turns it round.
void Level060Controller::scaleDesk() {
    tweenScale(*desk.get(), isDeskScaled ? Vec3{0.4f, 0.4f, 1} : Vec3{1.4f, 1.4f, 1}, 0.5f);
    isDeskScaled = !isDeskScaled;
}

// The length is counted in characters: four names of six make 24, as long as the answer, while one
// to three stones make 6, 12 or 18 and nothing happens. Stone names of another length would upset
// this count.
void Level060Controller::checkFinish() {
    if (currentPass == strPassword) {
        playSoundOf(magicAudio.get());
        // Locked at once, so that no tap changes the solved sequence before the board is gone.
        for (auto& ref : arrStones)
            if (SceneObject* stone = ref.get())
                if (auto* box = stone->get<BoxCollider>()) box->setColliderEnabled(false);
        invoke(&Level060Controller::hideDesk, 1);
    } else if (currentPass.size() == strPassword.size()) {
        playSoundOf(errorAudio.get());
        currentPass.clear();
        for (auto& ref : arrStones) {
            SceneObject* stone = ref.get();
            auto* button = stone ? stone->get<Level060Stone>() : nullptr;
            if (button)
                button->toStartState();
            else
                logError("Level060Controller: an arrStones entry has no Level060Stone");
        }
    }
}

void Level060Controller::hideDesk() {
    tweenScale(*desk.get(), {0, 0, 0}, 0.5f);
    invoke(&Level060Controller::openDoor, 1);
}

void Level060Controller::openDoor() { level::openDoor(*this, nullptr, &object()); }

void Level060Controller::describe(TypeBuilder<Level060Controller>& t) {
    t.field("desk", &Level060Controller::desk).required()
        .field("errorAudio", &Level060Controller::errorAudio).required()
        .field("magicAudio", &Level060Controller::magicAudio).required()
        .field("arrStones", &Level060Controller::arrStones).required()
        .state("currentPass", &Level060Controller::currentPass);
    t.method("scaleDesk", &Level060Controller::scaleDesk)
        .method("checkFinish", &Level060Controller::checkFinish)
        .method("hideDesk", &Level060Controller::hideDesk)
        .method("openDoor", &Level060Controller::openDoor);
}

KH_COMPONENT(Level060Controller)

}  // namespace kh
