/*
 * Blows up the barrel in steps: the fuse is laid, the matches light it, and after 2.2 s the blast
 * begins. vibrateScreen and rotateLeft then call each other in turn, tilting the view and
 * levelling it, until countVibrate reaches kShakes. That last shake swaps the barrel for the box,
 * which openBox later opens to show the key. The order is enforced in matchesToBarrel, which does
 * nothing until the fuse is in place.
 */
#include "game/levels/Level092/level092_controller.h"

#include "engine/audio/audio_source.h"
#include "engine/render/sprite.h"
#include "engine/tween/tweens.h"
#include "game/levels/level_kit.h"

namespace kh {

namespace {
constexpr float kShakeAngle = 4;
// Serves as both the length of each tween and the delay to the next step, so a half swing ends
// just as the other starts. One full swing takes 0.1 s.
constexpr float kShakeSeconds = 0.05f;

// A call during playback is dropped, so quick repeated taps or swipes don't restart the sound. A
// null source is ignored.
void playUnlessPlaying(AudioSource* source) {
    if (source && !source->isPlaying()) source->play();
}
}  // namespace

void Level092Controller::playClickAudio() { playUnlessPlaying(clickSound.get()); }

void Level092Controller::playSwipeAudio() { playUnlessPlaying(swipeSound.get()); }

void Level092Controller::fitilToBarrel() { fitil.get()->setActive(true); }

void Level092Controller::matchesToBarrel() {
    // Without the fuse the matches are not used up, so the player can try again after laying it.
    if (!fitil.get()->activeSelf()) return;
    fire.get()->setActive(true);
    level::useUpActiveItem(game());
    // The time the fuse burns. hideFitil then puts out both the fire and the fuse.
    invoke(&Level092Controller::hideFitil, 2.2f);
}

void Level092Controller::hideFitil() {
    fire.get()->setActive(false);
    fitil.get()->setActive(false);
    // The explosion picture goes on in this same step, so it shows for 0.2 s before the first
    // shake.
    invoke(&Level092Controller::vibrateScreen, 0.2f);
    boom.get()->setActive(true);
}

// Turns the backdrop and the room by the same angle, so they move as one.
void Level092Controller::vibrateScreen() {
    tweenRotation(*westContainer.get(), {0, 0, kShakeAngle}, kShakeSeconds);
    tweenRotation(object(), {0, 0, kShakeAngle}, kShakeSeconds);
    invoke(&Level092Controller::rotateLeft, kShakeSeconds);
    ++countVibrate;
    // The count has already been raised for this shake, so the swap happens during the last tilt,
    // with rotateLeft still to come.
    if (countVibrate == kShakes) {
        if (AudioSource* blast = boomSound.get()) blast->play();
        boom.get()->setActive(false);
        // The box appears in the same step as the barrel and the explosion picture vanish, so the
        // place is not left empty.
        box.get()->setActive(true);
        bariel.get()->setActive(false);
    }
}

void Level092Controller::rotateLeft() {
    tweenRotation(*westContainer.get(), {0, 0, 0}, kShakeSeconds);
    tweenRotation(object(), {0, 0, 0}, kShakeSeconds);
    // The view is levelled in either case; only the next shake depends on the count. The shaking
    // therefore always ends with the room straight.
    if (countVibrate != kShakes) invoke(&Level092Controller::vibrateScreen, kShakeSeconds);
}

void Level092Controller::openBox() {
    playSoundOf(&object());
    if (auto* sprite = box.get()->get<Sprite>())
        sprite->picture = sprBox;
    else
        logError("Level092Controller: box has no Sprite");
    // The key is shown even when the box has no Sprite to change, so the level can still be
    // finished.
    key.get()->setActive(true);
}

void Level092Controller::openDoor() { level::openDoor(*this, doorlock.get(), &object()); }

void Level092Controller::describe(TypeBuilder<Level092Controller>& t) {
    t.field("fitil", &Level092Controller::fitil).required()
        .field("fire", &Level092Controller::fire).required()
        .field("westContainer", &Level092Controller::westContainer).required()
        .field("boom", &Level092Controller::boom).required()
        .field("box", &Level092Controller::box).required()
        .field("bariel", &Level092Controller::bariel).required()
        .field("key", &Level092Controller::key).required()
        .field("doorlock", &Level092Controller::doorlock).required()
        .field("sprBox", &Level092Controller::sprBox)
        .field("boomSound", &Level092Controller::boomSound).required()
        .field("clickSound", &Level092Controller::clickSound).required()
        .field("swipeSound", &Level092Controller::swipeSound).required();
    // The shake counter is the one value registered as state; the fields above are scene
    // references, sounds and a picture.
    t.state("countVibrate", &Level092Controller::countVibrate);
    t.method("playClickAudio", &Level092Controller::playClickAudio)
        .method("playSwipeAudio", &Level092Controller::playSwipeAudio)
        .method("fitilToBarrel", &Level092Controller::fitilToBarrel)
        .method("matchesToBarrel", &Level092Controller::matchesToBarrel)
        .method("hideFitil", &Level092Controller::hideFitil)
        .method("vibrateScreen", &Level092Controller::vibrateScreen)
        .method("rotateLeft", &Level092Controller::rotateLeft)
        .method("openBox", &Level092Controller::openBox)
        .method("openDoor", &Level092Controller::openDoor);
}

KH_COMPONENT(Level092Controller)

}  // namespace kh
