/*
 * Catches the thief when he and the car are in place together, then plays the arrest as a chain of
 * invoke calls. onPhysicsStep reads Level080Point's flag and, on a match, sets isCarStopped, which
 * ends both its own test and the whistle loop. Counted from the stop, the siren comes at 0.5
 * seconds, the policeman at 1, the thief leaves at 2 and the car at 3, the shots sound at 4 and
 * 4.2, and openDoor runs at 5.
 */
#include "game/levels/Level080/level080_car.h"

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/tween/tweens.h"
#include "game/levels/Level080/level080_point.h"
#include "game/levels/level_kit.h"

namespace kh {

void Level080Car::onStart() {
    point = game().findComponent<Level080Point>();
    // Without the spot the whistle still runs, but onPhysicsStep returns early, so the car can't
    // be stopped.
    if (!point) logError("Level080Car: the scene has no Level080Point");
    playVorbAudio();
}

void Level080Car::playVorbAudio() {
    // A whistle already scheduled when the car stops ends here, without playing or scheduling
    // another.
    if (isCarStopped) return;
    playSoundOf(vorb.get());
    invoke(&Level080Car::playVorbAudio, float(game().random("Level080Car").range(7, 12)));
}

void Level080Car::onPhysicsStep() {
    if (isCarStopped || !point || !point->isCollised) return;
    float x = object().position().x;
    // Both ends are excluded: x = 0.75 stops the car, 0.5 or 1.0 lets it drive on.
    if (x <= 0.5f || x >= 1.0f) return;
    // The animation drives the car's round, so it must be off before hideCar can tween the car
    // away.
    if (auto* drive = object().get<Animator>()) drive->setEnabled(false);
    playSoundOf(carStoppedAudio.get());
    invoke(&Level080Car::playSirenaAudio, 0.5f);
    isCarStopped = true;
}

void Level080Car::playSirenaAudio() {
    playSoundOf(&object());
    for (auto& mark : arrPoints)
        if (SceneObject* m = mark.get()) tweenColor(*m, {1, 1, 1, 0.3f}, 1);
    invoke(&Level080Car::showPoliceMan, 0.5f);
}

void Level080Car::showPoliceMan() {
    policeMan->setActive(true);
    invoke(&Level080Car::hideVorb, 1);
}

void Level080Car::hideVorb() {
    SceneObject& thief = *vorb.get();
    tweenPosition(thief, {-4, thief.position().y, -0.1f}, 1);
    policeMan->setActive(false);
    invoke(&Level080Car::hideCar, 1);
}

void Level080Car::hideCar() {
    playSoundOf(&object());
    playSoundOf(carStoppedAudio.get());
    Vec3 p = object().position();
    tweenPosition(object(), {-10, p.y, p.z}, 1.5f);
    invoke(&Level080Car::playGunShot, 1);
}

void Level080Car::playGunShot() {
    playSoundOf(gunAudio.get());
    // The first call finds 0, schedules the second shot and the door, and counts up to 1; the
    // second finds 1 and stops after its sound, so the door is scheduled once.
    if (gunShotCount == 1) return;
    invoke(&Level080Car::playGunShot, 0.2f);
    invoke(&Level080Car::openDoor, 1);
    ++gunShotCount;
}

void Level080Car::openDoor() {
    level::openDoor(*this, nullptr, toolbox.get());
    if (auto* collider = mainPoint->get<Collider>()) collider->setColliderEnabled(false);
}

void Level080Car::describe(TypeBuilder<Level080Car>& t) {
    t.field("carStoppedAudio", &Level080Car::carStoppedAudio).required()
        .field("policeMan", &Level080Car::policeMan).required()
        .field("vorb", &Level080Car::vorb).required()
        .field("gunAudio", &Level080Car::gunAudio).required()
        .field("toolbox", &Level080Car::toolbox).required()
        .field("mainPoint", &Level080Car::mainPoint).required()
        .field("arrPoints", &Level080Car::arrPoints)
        .state("gunShotCount", &Level080Car::gunShotCount)
        .state("isCarStopped", &Level080Car::isCarStopped);
    t.method("openDoor", &Level080Car::openDoor)
        .method("playVorbAudio", &Level080Car::playVorbAudio)
        .method("playSirenaAudio", &Level080Car::playSirenaAudio)
        .method("showPoliceMan", &Level080Car::showPoliceMan)
        .method("hideVorb", &Level080Car::hideVorb)
        .method("hideCar", &Level080Car::hideCar)
        .method("playGunShot", &Level080Car::playGunShot);
}

KH_COMPONENT(Level080Car)

}  // namespace kh
