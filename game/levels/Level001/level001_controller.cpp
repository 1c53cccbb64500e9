/*
 * Runs the duel as a cycle: startFire raises the gun and sets the crosshair moving, fire2 shoots
 * and hides it, and toStartPos lowers the gun half a second later. The steps share the crosshair
 * object, whose position decides where the hole goes, while its Level001Aim does the moving.
 * Level001Sherife breaks the cycle from outside by calling openDoor, which also needs the list of
 * holes that fire2 fills.
 */
#include "game/levels/Level001/level001_controller.h"
#include "game/levels/level_kit.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/box_collider.h"
#include "engine/render/sprite.h"
#include "game/levels/Level001/level001_aim.h"
#include "game/shell/exit.h"

namespace kh {

namespace {
constexpr float kLowerGunSeconds = 0.5f;
}  // namespace

void Level001Controller::onStart() {
    if (SceneObject* c = cowboy.get()) {
        cowboySprite = c->get<Sprite>();
        cowboyAudio = c->get<AudioSource>();
    } else {
        logLine("Level001Controller: no cowboy set");
    }
    aimMover = game().findComponent<Level001Aim>();
    if (!aimMover) logLine("Level001Controller: no Level001Aim in the scene");
    // The crosshair only shows while the cowboy aims.
    if (SceneObject* a = aim.get()) a->setActive(false);
}

void Level001Controller::startFire() {
    if (SceneObject* a = aim.get()) a->setActive(true);
    if (Level001Aim* mover = aimMover.get()) mover->moveAim();
    showCowboyPicture(1);
}

void Level001Controller::fire2() {
    if (AudioSource* gunshot = cowboyAudio.get())
        gunshot->play();
    else
        logLine("AudioSource missing on " + (cowboy ? cowboy->path() : std::string("cowboy")));
    // The pointer is still needed after hiding, because the hole takes its position from the
    // crosshair further down.
    SceneObject* a = aim.get();
    if (a) a->setActive(false);
    invoke(&Level001Controller::toStartPos, kLowerGunSeconds);
    // The hop is ended before the position is read, so the hole lands where the crosshair stopped.
    if (Level001Aim* mover = aimMover.get()) mover->stopMoving();

    SceneObject* templ = hole.get();
    // With no template or no crosshair the shot still sounds and the gun still comes down; it just
    // leaves no hole.
    if (!templ || !a) return;
    SceneObject* shot = game().clone(*templ);
    holes.emplace_back(shot);
    shot->setPosition(a->position());
}

void Level001Controller::toStartPos() {
    showCowboyPicture(0);
    if (Level001Aim* mover = aimMover.get()) mover->moveAim();
}

void Level001Controller::openDoor() {
    if (SceneObject* a = aim.get()) a->setActive(false);
    // Holes are hidden, not destroyed, and their references stay in the list.
    for (const ObjectRef& h : holes)
        if (SceneObject* o = h.get()) o->setActive(false);

    level::openDoor(*this, nullptr, &object());  // no lock picture in this scene

    if (SceneObject* c = cowboy.get())
        if (auto* collider = c->get<BoxCollider>()) collider->setColliderEnabled(false);
}

void Level001Controller::showCowboyPicture(size_t index) {
    Sprite* sprite = cowboySprite.get();
    if (!sprite) return;
    // A short picture list is tolerated: with one picture set, index 1 is logged and the cowboy
    // keeps the picture he has.
    if (index >= arrCowboySprites.size()) {
        logLine("Level001Controller: no cowboy picture " + std::to_string(index));
        return;
    }
    sprite->picture = arrCowboySprites[index];
}

void Level001Controller::describe(TypeBuilder<Level001Controller>& t) {
    t.field("arrCowboySprites", &Level001Controller::arrCowboySprites)
        .field("cowboy", &Level001Controller::cowboy)
        .field("hole", &Level001Controller::hole)
        .field("aim", &Level001Controller::aim);
    t.method("startFire", &Level001Controller::startFire)
        .method("fire2", &Level001Controller::fire2)
        .method("toStartPos", &Level001Controller::toStartPos)
        .method("openDoor", &Level001Controller::openDoor);
}

KH_COMPONENT(Level001Controller)

}  // namespace kh
