/*
 * Runs the duel: the cowboy shoots in an endless loop of delayed calls while the player gathers
 * three rifle parts. fireCowboy and hideShot schedule each other, and checkAvtomat counts parts
 * until showVintovka brings out the rifle. showAim first raises the crosshair, then shoots with
 * it. A hit cancels the loop and starts a new chain that removes the blood, the cowboy and the
 * rifle, then opens the door.
 */
#include "game/levels/Level029/level029_controller.h"

#include "engine/audio/audio_source.h"
#include "engine/tween/tweens.h"
#include "game/inventory/inventory.h"
#include "game/inventory/inventory_slot.h"
#include "game/levels/Level029/level029_collider.h"
#include "game/levels/level_kit.h"

namespace kh {

namespace {
constexpr Color kFlash{1, 1, 1, 1};
constexpr Color kNoFlash{1, 1, 1, 0};
}  // namespace

void Level029Controller::onStart() {
    invoke(&Level029Controller::fireCowboy, 1);
    attack.get()->setActive(true);
    // A zero-length tween makes the overlay transparent at once; it stays active so that
    // fireCowboy only has to change its colour.
    tweenColor(*attack.get(), kNoFlash, 0);
    cowboyFire = cowboy.get()->get<AudioSource>();
    if (!cowboyFire) logError("Level029Controller: the cowboy has no AudioSource");
    aim.get()->setActive(false);
}

SceneObject* Level029Controller::cowboyShot() const {
    SceneObject* shot = level::childOf(cowboy.get(), "shot");
    if (!shot) logError("Level029Controller: the cowboy has no child \"shot\"");
    return shot;
}

void Level029Controller::fireCowboy() {
    if (SceneObject* shot = cowboyShot()) shot->setActive(true);
    // hideShot also schedules the next shot 2 s on, so the cycle is 2.2 s: shots come at about 1,
    // 3.2 and 5.4 s after the start.
    invoke(&Level029Controller::hideShot, 0.2f);
    invoke(&Level029Controller::hideAttack, 0.5f);
    tweenColor(*attack.get(), kFlash, 0.1f);
    // Without an AudioSource the cowboy still shoots, silently.
    if (AudioSource* source = cowboyFire.get()) source->play();
}

void Level029Controller::hideAttack() { tweenColor(*attack.get(), kNoFlash, 0); }

void Level029Controller::hideShot() {
    if (SceneObject* shot = cowboyShot()) shot->setActive(false);
    invoke(&Level029Controller::fireCowboy, 2);
}

void Level029Controller::checkAvtomat(SceneObject* go) {
    if (!go) return;
    parts.emplace_back(go);
    // The test is for exactly three, so a further part would not bring the rifle out again. The
    // entries are counted, not compared.
    if (parts.size() == 3) invoke(&Level029Controller::showVintovka, 1);
}

void Level029Controller::showVintovka() {
    vintovka.get()->setActive(true);
    // Empties every filled slot, not just those of the three parts, since the rifle replaces them.
    if (Inventory* bar = level::inventory(game()))
        for (InventorySlot* slot : bar->getEntity())
            if (slot && !slot->isEmpty()) slot->remove();
}

void Level029Controller::showAim() {
    SceneObject& crosshair = *aim.get();
    if (!crosshair.activeSelf()) {
        crosshair.setActive(true);
        return;
    }
    playSoundOf(vintovka.get());
    // A miss costs nothing but the sound, and the cowboy's loop goes on.
    if (!aimCollider.get()->isCollision) return;

    SceneObject& hit = *blood.get();
    hit.setActive(true);
    hit.setPosition(aimCollider.get()->object().position());
    // Stops the pending shot and hide calls. It must come before the invoke below, which it would
    // otherwise cancel too.
    cancelInvoke();
    invoke(&Level029Controller::hideBlood, 0.3f);
}

void Level029Controller::hideBlood() {
    blood.get()->setActive(false);
    invoke(&Level029Controller::hideCowboy, 0.1f);
}

void Level029Controller::hideCowboy() {
    SceneObject& man = *cowboy.get();
    // Squashes the cowboy flat: only the height goes to 0, the width is kept.
    tweenScale(man, {man.lossyScale().x, 0, 1}, 0.2f);
    invoke(&Level029Controller::hideAim, 1);
    // The hit may have cancelled hideAttack in mid-flash, so the overlay is switched off here as a
    // whole.
    attack.get()->setActive(false);
}

void Level029Controller::hideAim() {
    aim.get()->setActive(false);
    vintovka.get()->setActive(false);
    // The door is called for 2.4 s after the hit: 0.3 + 0.1 + 1 + 1.
    invoke(&Level029Controller::openDoor, 1);
}

void Level029Controller::openDoor() { level::openDoor(*this, nullptr, &object()); }

void Level029Controller::describe(TypeBuilder<Level029Controller>& t) {
    t.field("cowboy", &Level029Controller::cowboy).required();
    t.field("attack", &Level029Controller::attack).required();
    t.field("aim", &Level029Controller::aim).required();
    t.field("vintovka", &Level029Controller::vintovka).required();
    t.field("blood", &Level029Controller::blood).required();
    t.field("aimCollider", &Level029Controller::aimCollider).required();
    t.method("fireCowboy", &Level029Controller::fireCowboy)
        .method("hideShot", &Level029Controller::hideShot)
        .method("hideAttack", &Level029Controller::hideAttack)
        .method("checkAvtomat", &Level029Controller::checkAvtomat)
        .method("showVintovka", &Level029Controller::showVintovka)
        .method("showAim", &Level029Controller::showAim)
        .method("hideBlood", &Level029Controller::hideBlood)
        .method("hideCowboy", &Level029Controller::hideCowboy)
        .method("hideAim", &Level029Controller::hideAim)
        .method("openDoor", &Level029Controller::openDoor);
}

KH_COMPONENT(Level029Controller)

}  // namespace kh
