/*
 * Runs the scene as a chain of delayed calls. Giving the gunman the champagne starts it, and the
 * steps then lead through hideBottle, showKillerZad, killMe, showFire and showAttack to
 * restartLevel. Counted from bottleToKiller, he turns away at 1.8 s, turns back at 3.8 s, fires at
 * 4.3 s and the menu opens at 6.5 s. Level089Bottle breaks the chain by cancelling the pending
 * calls. The flags isKillerKilled and isKillMe record whether the hit or the shot came first.
 */
#include "game/levels/Level089/level089_controller.h"

#include "engine/physics/box_collider.h"
#include "engine/render/sprite.h"
#include "engine/tween/tweens.h"
#include "game/levels/level_kit.h"
#include "game/ui/settings.h"

namespace kh {

void Level089Controller::setKillerPicture(const Picture& picture) {
    if (auto* sprite = killer->get<Sprite>()) sprite->picture = picture;
    else logError("Level089Controller: killer has no Sprite");
}

// Switches only the box collider, so the bottle stays visible. Both endings turn it off: the hit
// in killMe and the shot in showFire.
void Level089Controller::setBarmenBottleTouchable(bool on) {
    if (auto* collider = bottleFromBarmen->get<BoxCollider>()) collider->setColliderEnabled(on);
    else logError("Level089Controller: bottleFromBarmen has no box collider");
}

// The bottle drops 0.5 from where the scene placed it. The glass sounds after 0.2 s, just as the
// drop ends.
void Level089Controller::showShampan() {
    SceneObject& champagne = *bottle.get();
    champagne.setActive(true);
    Vec3 p = champagne.position();
    tweenPosition(champagne, {p.x, p.y - 0.5f, p.z}, 0.2f);
    invoke(&Level089Controller::playGlassAudio, 0.2f);
}

void Level089Controller::playGlassAudio() {
    if (glassSound) glassSound->play();
}

// The target is 0.3 above the gunman's position, with the bottle keeping its own z. His sound
// starts at 0.5 s, just before the 0.6 s flight ends, and the bottle goes 0.2 s after it arrives.
void Level089Controller::bottleToKiller() {
    SceneObject& flying = *bottleInInventory.get();
    Vec3 k = killer->position();
    tweenPosition(flying, {k.x, k.y + 0.3f, flying.position().z}, 0.6f);
    tweenRotation(flying, {0, 0, 300}, 0.6f);
    invoke(&Level089Controller::playKillerAudio, 0.5f);
    invoke(&Level089Controller::hideBottle, 0.8f);
}

void Level089Controller::playKillerAudio() { playSoundOf(killer.get()); }

// Besides removing the bottle, this sets off the second half of the scene: the shout comes after
// 0.5 s, then at 1 s the gunman turns away in the same moment as the barman slides the second
// bottle.
void Level089Controller::hideBottle() {
    bottleInInventory->setActive(false);
    setKillerPicture(sprKillerFace);
    invoke(&Level089Controller::barmenBottle, 1);
    invoke(&Level089Controller::showKillerZad, 1);
    invoke(&Level089Controller::playHeyAudio, 0.5f);
}

void Level089Controller::playHeyAudio() {
    if (heySound) heySound->play();
}

// The end point matches startPos in Level089Bottle, so change both together. The slide, turn and
// scaling share one duration of 0.6 s, and the glass sounds when they end.
void Level089Controller::barmenBottle() {
    SceneObject& second = *bottleFromBarmen.get();
    tweenPosition(second, {-1.6f, -1.3f, second.position().z}, 0.6f);
    tweenRotation(second, {0, 0, 300}, 0.6f);
    tweenScale(second, {0.9f, 0.9f, 1}, 0.6f);
    invoke(&Level089Controller::playGlassAudio, 0.6f);
    // Scaling y to 0 flattens the barman out of sight, which serves as his ducking.
    tweenScale(*barmen.get(), {1, 0, 1}, 0.2f);
}

void Level089Controller::showKillerZad() {
    setKillerPicture(sprKillerZad);
    // These two seconds, plus the 0.5 s before showFire, are the time left to hit him: 2.5 s from
    // the start of the slide.
    invoke(&Level089Controller::killMe, 2);
}

// Reached in two ways: from the timer in showKillerZad, or directly from Level089Bottle after a
// hit, with isKillerKilled already set. Only the first way leads on to the shot.
void Level089Controller::killMe() {
    if (isKillerKilled) {
        if (crySound) crySound->play();
        setBarmenBottleTouchable(false);
        return;
    }
    setKillerPicture(sprKillerFace);
    // A hit within this half second still counts, because isKillMe is not yet set and the bottle's
    // cancelInvoke drops showFire.
    invoke(&Level089Controller::showFire, 0.5f);
}

void Level089Controller::showFire() {
    if (gunSound) gunSound->play();
    fire->setActive(true);
    invoke(&Level089Controller::showAttack, 0.2f);
    // The collider and the flag work together: no new touch should reach the bottle, and a drag
    // already under way fails the isKillMe test when it is released.
    setBarmenBottleTouchable(false);
    isKillMe = true;
}

// The muzzle flash has lasted 0.2 s by now. The shot's flash on the screen stays on, and the menu
// follows two seconds later.
void Level089Controller::showAttack() {
    fire->setActive(false);
    attack->setActive(true);
    if (crySound) crySound->play();
    invoke(&Level089Controller::restartLevel, 2);
}

void Level089Controller::restartLevel() {
    // Opened the way the gear button opens it, so the button stays in step with the panel
    // (the game pauses with the menu, as after a tap on the gear).
    Settings* gear = level::toolbox(game());
    // The click is sent only while the menu is closed, because it stands for a tap on the gear and
    // not for a plain "open" command.
    if (gear && !gear->isMenuShowing) gear->OnClick();
}

// Level089Bottle calls this one second after a hit. There is no lock object in this level, hence
// the null.
void Level089Controller::openDoor() { level::openDoor(*this, nullptr, &object()); }

void Level089Controller::describe(TypeBuilder<Level089Controller>& t) {
    t.field("bottle", &Level089Controller::bottle).required()
        .field("bottleInInventory", &Level089Controller::bottleInInventory).required()
        .field("killer", &Level089Controller::killer).required()
        .field("bottleFromBarmen", &Level089Controller::bottleFromBarmen).required()
        .field("barmen", &Level089Controller::barmen).required()
        .field("attack", &Level089Controller::attack).required()
        .field("fire", &Level089Controller::fire).required()
        .field("glassSound", &Level089Controller::glassSound).required()
        .field("heySound", &Level089Controller::heySound).required()
        .field("gunSound", &Level089Controller::gunSound).required()
        .field("crySound", &Level089Controller::crySound).required()
        .field("sprKillerFace", &Level089Controller::sprKillerFace)
        .field("sprKillerZad", &Level089Controller::sprKillerZad);
    // The two outcome flags are registered as state, apart from the scene references and pictures
    // above.
    t.state("isKillerKilled", &Level089Controller::isKillerKilled).state("isKillMe", &Level089Controller::isKillMe);
    t.method("showShampan", &Level089Controller::showShampan)
        .method("bottleToKiller", &Level089Controller::bottleToKiller)
        .method("playGlassAudio", &Level089Controller::playGlassAudio)
        .method("killMe", &Level089Controller::killMe)
        .method("restartLevel", &Level089Controller::restartLevel)
        .method("openDoor", &Level089Controller::openDoor)
        .method("playKillerAudio", &Level089Controller::playKillerAudio)
        .method("hideBottle", &Level089Controller::hideBottle)
        .method("barmenBottle", &Level089Controller::barmenBottle)
        .method("showKillerZad", &Level089Controller::showKillerZad)
        .method("playHeyAudio", &Level089Controller::playHeyAudio)
        .method("showFire", &Level089Controller::showFire)
        .method("showAttack", &Level089Controller::showAttack);
}

KH_COMPONENT(Level089Controller)

}  // namespace kh
