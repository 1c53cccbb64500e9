/*
 * Takes the trap through shut, open and wedged with two flags, then sends the bear off through a
 * chain of delayed calls. hammerToTrap opens the trap and schedules closeTrap; a second use before
 * that call sets isHammer2ToTrap, which cancels the closing and lets clickToTrap remove the trap.
 * After that the bear's collider is on, bandageToBear shows the bandage, and clickToBell looks for
 * that bandage before it starts the chain that ends in openDoor.
 */
#include "game/levels/Level032/level032_controller.h"

#include <optional>

#include "engine/audio/audio_source.h"
#include "engine/physics/box_collider.h"
#include "engine/render/sprite.h"
#include "engine/tween/tweens.h"
#include "game/levels/level_kit.h"

namespace kh {

namespace {

void setBoxColliderEnabled(SceneObject* o, bool on, const char* what) {
    // A missing object and a missing collider end in the same log line, which is why the caller
    // passes a name for it.
    BoxCollider* collider = o ? o->get<BoxCollider>() : nullptr;
    if (!collider) {
        logLine(std::string("Level032Controller: no box collider on ") + what);
        return;
    }
    collider->setColliderEnabled(on);
}

}  // namespace

void Level032Controller::hammerToTrap() {
    // The second use has to fall within 1.5 seconds of the first. After 1 second it wedges the
    // trap; after 2 seconds the trap has shut and the hammer merely opens it anew.
    if (isTrapOpen) {
        if (SceneObject* wedged = hammer2.get()) wedged->setActive(true);
        // Only the wedging use spends the item, so the hammer is still at hand after it has sprung
        // the trap open.
        level::useUpActiveItem(game());
        isHammer2ToTrap = true;
        return;
    }
    playSoundOf(hammer.get());
    showTrapPicture(spr_trap_open);
    invoke(&Level032Controller::closeTrap, 1.5f);
    isTrapOpen = true;
}

void Level032Controller::closeTrap() {
    // The call scheduled at the opening still arrives after the hammer is wedged; without this
    // return it would show the trap shut again.
    if (isHammer2ToTrap) return;
    playSoundOf(hammer.get());
    playSoundOf(bear.get());
    showTrapPicture(spr_trap_close);
    isTrapOpen = false;
}

void Level032Controller::clickToTrap() {
    if (!isHammer2ToTrap) return;
    SceneObject* trap = trap_closed.get();
    if (!trap) return;
    trap->setActive(false);
    if (AudioSource* click = clickAudio.get())
        click->play();
    setBoxColliderEnabled(bear.get(), true, "the bear");
}

void Level032Controller::bandageToBear() {
    SceneObject* drawn = bandage.get();
    if (!drawn) return;
    drawn->setActive(true);
    level::useUpActiveItem(game());
}

void Level032Controller::clickToBell() {
    SceneObject* b = bell.get();
    if (!b) return;
    playSoundOf(b);
    SceneObject* drawn = bandage.get();
    // The bell rings on every tap that reaches it, but the bear only reacts while the bandage is
    // shown.
    if (!drawn || !drawn->activeSelf()) return;
    // With its collider off the bell takes no more taps, so the chain below cannot be started
    // twice.
    setBoxColliderEnabled(b, false, "the bell");
    invoke(&Level032Controller::playBearAudio, 0.5f);
}

void Level032Controller::playBearAudio() {
    playSoundOf(bear.get());
    // Counted from the tap on the bell, the bear sounds at 0.5 seconds, starts walking at 2.5 and
    // is gone at 3.5; openDoor runs at 4.
    invoke(&Level032Controller::hideBear, 2);
}

void Level032Controller::hideBear() {
    SceneObject* b = bear.get();
    if (!b) return;
    Vec3 p = b->position();
    tweenPosition(*b, {-4, p.y, p.z}, 1);
    invoke(&Level032Controller::openDoor, 1.5f);
}

void Level032Controller::openDoor() { level::openDoor(*this, nullptr, &object()); }

std::string Level032Controller::trapState() const {
    // Tested first because isTrapOpen stays true while the hammer is wedged, which would otherwise
    // read as "open".
    if (isHammer2ToTrap) return "wedged";
    return isTrapOpen ? "open" : "shut";
}

void Level032Controller::showTrapPicture(const Picture& picture) {
    SceneObject* trap = trap_closed.get();
    Sprite* sprite = trap ? trap->get<Sprite>() : nullptr;
    if (!sprite) {
        logLine("Level032Controller: no trap picture to change");
        return;
    }
    sprite->picture = picture;
}

void Level032Controller::describe(TypeBuilder<Level032Controller>& t) {
    t.field("trap_closed", &Level032Controller::trap_closed).required()
        .field("hammer", &Level032Controller::hammer)
        .field("hammer2", &Level032Controller::hammer2)
        .field("bandage", &Level032Controller::bandage).required()
        .field("bear", &Level032Controller::bear).required()
        .field("bell", &Level032Controller::bell).required()
        .field("spr_trap_open", &Level032Controller::spr_trap_open)
        .field("spr_trap_close", &Level032Controller::spr_trap_close)
        .field("clickAudio", &Level032Controller::clickAudio).required();
    t.method("clickToBell", &Level032Controller::clickToBell)
        .method("bandageToBear", &Level032Controller::bandageToBear)
        .method("clickToTrap", &Level032Controller::clickToTrap)
        .method("hammerToTrap", &Level032Controller::hammerToTrap)
        .method("closeTrap", &Level032Controller::closeTrap)
        .method("playBearAudio", &Level032Controller::playBearAudio)
        .method("hideBear", &Level032Controller::hideBear)
        .method("openDoor", &Level032Controller::openDoor);
    // Read by the playscripts: "shut", "open" or "wedged".
    t.state("trapState", &Level032Controller::trapState);
}

KH_COMPONENT(Level032Controller)

}  // namespace kh
