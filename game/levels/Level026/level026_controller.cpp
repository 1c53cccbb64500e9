/*
 * Runs an endless round of gunfire as a chain of delayed calls, each step scheduling the next. A
 * gun comes out, flashes after 0.2 s, gives way to smoke 0.2 s later, and is put away after
 * another second; 2 s on, the next gun is chosen, so a round takes 3.4 s. The steps share the
 * index of the chosen gun. Apart from this loop there are the taps on three items and the opening
 * of the door, and neither stops the firing.
 */
#include "game/levels/Level026/level026_controller.h"

#include "engine/audio/audio_source.h"
#include "engine/tween/tweens.h"
#include "game/inventory/entity.h"
#include "game/levels/level_kit.h"

namespace kh {

namespace {
// Black as well as transparent, so a tween between the two colours changes the tint along with the
// opacity.
constexpr Color kNoSmoke{0, 0, 0, 0};
constexpr Color kSmoke{1, 1, 1, 1};

void turnOnPickUp(SceneObject& item) {
    if (auto* entity = item.get<Entity>())
        entity->clickToPickUpTurnOn();
    else
        logError("Level026Controller: " + item.path() + " has no Entity");
}
}  // namespace

void Level026Controller::onStart() {
    // A tween of zero length clears the smoke at the start, so none hangs in the scene before the
    // first shot.
    tweenColor(*smoke.get(), kNoSmoke, 0);
    invoke(&Level026Controller::prepareToFire, 1);
}

SceneObject* Level026Controller::firingGun() const {
    // The negative test must come before the cast to size_t, which would turn -1 into a huge
    // index. Callers take null as no gun and skip their step.
    if (randomEnemy < 0 || randomEnemy >= int(enemyGuns.size())) return nullptr;
    return enemyGuns[size_t(randomEnemy)].get();
}

SceneObject* Level026Controller::gunFlash() const {
    SceneObject* gun = firingGun();
    SceneObject* flash = level::childOf(gun, "fire");
    // The error is logged only when there is a gun without a flash; a missing gun has already been
    // reported by prepareToFire.
    if (gun && !flash) logError("Level026Controller: " + gun->path() + " has no child \"fire\"");
    return flash;
}

void Level026Controller::prepareToFire() {
    // The choice must hold until hideSmoke: the later steps look the gun up again by this index,
    // and a change midway would leave the first gun or its flash switched on.
    randomEnemy = game().random("Level026Controller").range(0, 3);
    if (SceneObject* gun = firingGun())
        gun->setActive(true);
    else
        logError("Level026Controller: enemyGuns needs three guns");
    // Scheduled even when no gun was found, so the sound and the smoke carry on without one.
    invoke(&Level026Controller::fire, 0.2f);
}

void Level026Controller::fire() {
    if (SceneObject* flash = gunFlash()) flash->setActive(true);
    invoke(&Level026Controller::showSmoke, 0.2f);
    playSoundOf(zalpAudio.get());
}

void Level026Controller::showSmoke() {
    if (SceneObject* flash = gunFlash()) flash->setActive(false);
    tweenColor(*smoke.get(), kSmoke, 0.1f);
    // The smoke thickens in 0.1 s and so stands at full strength for about 0.9 s before it starts
    // to fade.
    invoke(&Level026Controller::hideSmoke, 1);
}

void Level026Controller::hideSmoke() {
    tweenColor(*smoke.get(), kNoSmoke, 1);
    // The fade takes 1 s of these 2, which leaves about a second of clear view before the next gun
    // comes out.
    invoke(&Level026Controller::prepareToFire, 2);
    // The gun goes just as the fade begins, while the smoke is still thick enough to cover it.
    if (SceneObject* gun = firingGun()) gun->setActive(false);
}

void Level026Controller::clickToPalka() { turnOnPickUp(*palka.get()); }
void Level026Controller::clickToBarell() { turnOnPickUp(*barell.get()); }
void Level026Controller::clickToFakel() { turnOnPickUp(*fakel.get()); }

void Level026Controller::openDoor() { level::openDoor(*this, nullptr, &object()); }

void Level026Controller::describe(TypeBuilder<Level026Controller>& t) {
    t.field("enemyGuns", &Level026Controller::enemyGuns).required();
    t.field("zalpAudio", &Level026Controller::zalpAudio).required();
    t.field("smoke", &Level026Controller::smoke).required();
    t.field("palka", &Level026Controller::palka).required();
    t.field("fakel", &Level026Controller::fakel).required();
    t.field("barell", &Level026Controller::barell).required();
    t.method("hideSmoke", &Level026Controller::hideSmoke)
        .method("prepareToFire", &Level026Controller::prepareToFire)
        .method("fire", &Level026Controller::fire)
        .method("showSmoke", &Level026Controller::showSmoke)
        .method("clickToPalka", &Level026Controller::clickToPalka)
        .method("clickToBarell", &Level026Controller::clickToBarell)
        .method("clickToFakel", &Level026Controller::clickToFakel)
        .method("openDoor", &Level026Controller::openDoor);
}

KH_COMPONENT(Level026Controller)

}  // namespace kh
