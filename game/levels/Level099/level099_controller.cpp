/*
 * Plays the cowboy and Indian scene as a chain of delayed calls, in which each step swaps the
 * visible figures and queues the next. Tapping the cowboy leads to the offer of the pipe; the
 * dragged pipe then calls showPipe() and clickToPipe(), and from there the chain runs by itself
 * until the key has fallen. The Indian is three separate objects, so a step that shows one has to
 * hide the one it replaces.
 */
#include "game/levels/Level099/level099_controller.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite.h"
#include "engine/tween/tweens.h"
#include "game/levels/level_kit.h"

namespace kh {

namespace {
void setCowboyPicture(SceneObject& cowboy, const Picture& picture) {
    if (auto* sprite = cowboy.get<Sprite>()) sprite->picture = picture;
}
}  // namespace

void Level099Controller::clickToCowboy() {
    playSoundOf(swipeAudio.get());
    setCowboyPicture(*cowboy.get(), sprCowboy2);
    // Both calls are due after the same second, so the cowboy's first picture returns as the pipe
    // is held out.
    invoke(&Level099Controller::cowboyToNormalState, 1);
    invoke(&Level099Controller::indiaGivePipe, 1);
}

void Level099Controller::cowboyToNormalState() { setCowboyPicture(*cowboy.get(), sprCowboy1); }

void Level099Controller::indiaGivePipe() {
    indiaRelax->setActive(false);
    indiaGive->setActive(true);
}

void Level099Controller::click() {
    auto* whoosh = swipeAudio->get<AudioSource>();
    // The swipe sound that clickToCowboy() starts takes precedence over the click. With no
    // AudioSource on swipeAudio the click is played.
    if (whoosh && whoosh->isPlaying()) return;
    playSoundOf(clickAudio.get());
}

void Level099Controller::clickToIndia() {
    playSoundOf(clickAudio.get());
    // The resting figure, which carries the collider for taps, is hidden for this second, so it
    // takes no further tap until showIndiaRelax() brings it back.
    indiaRelax->setActive(false);
    indiaFire->setActive(true);
    invoke(&Level099Controller::showIndiaRelax, 1);
}

void Level099Controller::showIndiaRelax() {
    indiaRelax->setActive(true);
    indiaFire->setActive(false);
}

void Level099Controller::showPipe() {
    pipe->setActive(true);
    // Counted from this call, hidePipe() runs at 6 s, the key starts to fall at 6.5 s, the Indian
    // is back at rest at 6.7 s and the key lands at 7 s.
    invoke(&Level099Controller::hidePipe, 6);
    // Once he has given his pipe away, the Indian is no longer to be teased.
    if (auto* collider = indiaRelax->get<Collider>()) collider->setColliderEnabled(false);
}

// Used twice: by the pipe when it reaches the cowboy, and by keyToBottom() to end the second
// appearance of the giving figure.
void Level099Controller::clickToPipe() {
    indiaGive->setActive(false);
    indiaRelax->setActive(true);
}

void Level099Controller::hidePipe() {
    pipe->setActive(false);
    // The giving figure is shown without hiding indiaRelax here; clickToPipe() hides it again 0.7
    // s later, 0.5 s until keyToBottom() and 0.2 s after that.
    indiaGive->setActive(true);
    key->setActive(true);
    invoke(&Level099Controller::keyToBottom, 0.5f);
}

void Level099Controller::keyToBottom() {
    // The sound of the fall sits on the cowboy, not on the key.
    playSoundOf(cowboy.get());
    Vec3 p = key->position();
    // The drop is relative to the key's current place: from y = 0.5 it ends at y = -1. The turn to
    // zero rotation takes the same half second, so both end together.
    tweenPosition(*key.get(), {p.x, p.y - 1.5f, p.z}, 0.5f);
    tweenRotation(*key.get(), {0, 0, 0}, 0.5f);
    invoke(&Level099Controller::clickToPipe, 0.2f);
}

void Level099Controller::openDoor() { level::openDoor(*this, doorlock.get(), &object()); }

void Level099Controller::describe(TypeBuilder<Level099Controller>& t) {
    t.field("cowboy", &Level099Controller::cowboy).required();
    t.field("indiaRelax", &Level099Controller::indiaRelax).required();
    t.field("indiaFire", &Level099Controller::indiaFire).required();
    t.field("indiaGive", &Level099Controller::indiaGive).required();
    t.field("pipe", &Level099Controller::pipe).required();
    t.field("key", &Level099Controller::key).required();
    t.field("doorlock", &Level099Controller::doorlock).required();
    t.field("sprCowboy1", &Level099Controller::sprCowboy1);
    t.field("sprCowboy2", &Level099Controller::sprCowboy2);
    t.field("clickAudio", &Level099Controller::clickAudio).required();
    t.field("swipeAudio", &Level099Controller::swipeAudio).required();
    t.method("clickToCowboy", &Level099Controller::clickToCowboy)
        .method("cowboyToNormalState", &Level099Controller::cowboyToNormalState)
        .method("indiaGivePipe", &Level099Controller::indiaGivePipe)
        .method("click", &Level099Controller::click)
        .method("clickToIndia", &Level099Controller::clickToIndia)
        .method("showIndiaRelax", &Level099Controller::showIndiaRelax)
        .method("showPipe", &Level099Controller::showPipe)
        .method("clickToPipe", &Level099Controller::clickToPipe)
        .method("hidePipe", &Level099Controller::hidePipe)
        .method("keyToBottom", &Level099Controller::keyToBottom)
        .method("openDoor", &Level099Controller::openDoor);
}

KH_COMPONENT(Level099Controller)

}  // namespace kh
