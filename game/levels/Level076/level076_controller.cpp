/*
 * When the lock opens, the arrow is attached to the drum, the chime plays, and half a second later
 * the pair slides to x = -4.
 */
#include "game/levels/Level076/level076_controller.h"

#include "engine/audio/audio_source.h"
#include "engine/tween/tweens.h"

namespace kh {

void Level076Controller::onOpenDoor() {
    SceneObject* drum = baraban.get();
    if (!drum) return;
    // Parenting comes before the slide, which moves only the drum: as its child, the arrow is
    // carried along.
    if (SceneObject* arrow = strelka.get()) arrow->setParent(drum);
    playSoundOf(magicAudio.get());
    invoke(&Level076Controller::hideBaraban, 0.5f);
}

void Level076Controller::hideBaraban() {
    SceneObject* drum = baraban.get();
    if (!drum) return;
    Vec3 p = drum->position();
    tweenPosition(*drum, {-4, p.y, p.z}, 0.6f);
}

void Level076Controller::describe(TypeBuilder<Level076Controller>& t) {
    t.field("baraban", &Level076Controller::baraban).required()
        .field("strelka", &Level076Controller::strelka).required()
        .field("magicAudio", &Level076Controller::magicAudio).required();
    t.method("onOpenDoor", &Level076Controller::onOpenDoor).method("hideBaraban", &Level076Controller::hideBaraban);
}

KH_COMPONENT(Level076Controller)

}  // namespace kh
