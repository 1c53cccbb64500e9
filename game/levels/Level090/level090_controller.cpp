/*
 * Runs a repeating duel on delayed calls: killerPrepareFire turns the thief and opens the time for
 * a dodge, killerFire closes it, and hideFire judges the dodge and schedules the next turn. One
 * round takes 6.2 s: 3 s of aiming, 0.2 s of flash and a 3 s pause. The arrow taps only set flags
 * and tilt the room; the result is worked out after the shot. Two things end the loop through
 * cancelInvoke: the life count reaching 1 in hideAtack, or the third axe blow in axToStol, which
 * goes on to the escape, the police and the door.
 */
#include "game/levels/Level090/level090_controller.h"

#include "engine/anim/animation.h"
#include "engine/anim/animator.h"
#include "engine/physics/box_collider.h"
#include "engine/render/sprite.h"
#include "engine/tween/tweens.h"
#include "game/inventory/entity.h"
#include "game/levels/level_kit.h"
#include "game/ui/settings.h"

namespace kh {

namespace {
void setPictureOf(SceneObject& o, const Picture& picture) {
    if (auto* sprite = o.get<Sprite>()) sprite->picture = picture;
    else logError("Level090Controller: no Sprite on " + o.path());
}

// Takes a null object on purpose, so the result of level::childOf can be passed straight in. A
// missing child and a missing Animator end in the same log line, told apart from other cases by
// the trigger name.
void triggerOn(SceneObject* o, const char* trigger) {
    auto* animator = o ? o->get<Animator>() : nullptr;
    if (animator) animator->setTrigger(trigger);
    else logError(std::string("Level090Controller: no Animator for \"") + trigger + "\"");
}
}  // namespace

// Looks the child up at each call and may return null, so callers must check. The step name only
// goes into the log, to show which caller failed.
SceneObject* Level090Controller::killerFireFlash(const char* step) {
    SceneObject* flash = level::childOf(killer.get(), "fire");
    if (!flash) logError(std::string("Level090Controller: ") + step + ": the killer has no child \"fire\"");
    return flash;
}

// Sets an absolute angle on the backdrop and on the room together, so repeated taps don't add up
// and 0 always levels both.
void Level090Controller::setTilt(float degrees) {
    city_container->setRotation({0, 0, degrees});
    object().setRotation({0, 0, degrees});
}

void Level090Controller::openToolboxMenu() {
    // Opened the way the gear button opens it, so the button stays in step with the panel.
    Settings* gear = level::toolbox(game());
    if (gear && !gear->isMenuShowing) gear->OnClick();
}

// Falls 0.8 while turning to zero rotation, both within 0.5 s. The sound played is that of
// "Items", and it starts with the fall.
void Level090Controller::showBottle() {
    SceneObject& bottle = *bottle1.get();
    bottle.setActive(true);
    Vec3 p = bottle.position();
    tweenPosition(bottle, {p.x, p.y - 0.8f, p.z}, 0.5f);
    tweenRotation(bottle, {0, 0, 0}, 0.5f);
    playSoundOf(&object());
}

// The lid's animation is off at start, so enabling it is what sets it going. The collider goes off
// so that the opened lid takes no more taps.
void Level090Controller::openBox() {
    SceneObject& lid = *boxDoor.get();
    if (auto* animation = lid.get<Animation>()) animation->setEnabled(true);
    else logError("Level090Controller: boxDoor has no Animation");
    if (auto* collider = lid.get<BoxCollider>()) collider->setColliderEnabled(false);
    playSoundOf(&object());
}

// Swaps the standing table for the knocked-over one and brings in the arrows and the life bar. The
// first aim comes two seconds later, which gives the player time to see them.
void Level090Controller::bottleToVor() {
    stol1->setActive(false);
    SceneObject& dropped = *key.get();
    dropped.setActive(true);
    stol2->setActive(true);
    SceneObject& thief = *killer.get();
    setPictureOf(thief, spr_killer_tors);
    playSoundOf(&thief);
    Vec3 p = dropped.position();
    tweenPosition(dropped, {p.x, p.y - 1, p.z}, 0.5f);
    tweenRotation(dropped, {0, 0, 339}, 0.5f);
    // Set at once, not after the half-second fall, so the key can be picked up while it is still
    // dropping.
    if (auto* item = dropped.get<Entity>()) item->clickToPickUp = true;
    else logError("Level090Controller: the key has no Entity");
    strelka_left->setActive(true);
    strelka_right->setActive(true);
    hp_user->setActive(true);
    invoke(&Level090Controller::killerPrepareFire, 2);
}

void Level090Controller::killerPrepareFire() {
    SceneObject& thief = *killer.get();
    Vec3 s = thief.localScale();
    // The flip comes before the arrow is chosen, so the first aim is towards the side opposite to
    // the one he faces in the scene, and the sides then alternate.
    s.x = -s.x;
    thief.setLocalScale(s);
    // Facing right he shoots at the right: the left arrow blinks, and the other way round.
    if (s.x > 0) triggerOn(level::childOf(strelka_left.get(), "migalka_left"), "animate");
    else triggerOn(level::childOf(strelka_right.get(), "migalka_right"), "animate");
    // Opens the time for a dodge. It lasts 3 s, until killerFire clears the flag.
    isPrepareToFire = true;
    invoke(&Level090Controller::killerFire, 3);
}

// Outside the aiming time a tap neither tilts the room nor counts. The flag stays set until
// hideFire has judged the shot, so tapping the other arrow afterwards doesn't take it back.
void Level090Controller::clickLeftArrow() {
    if (!isPrepareToFire) return;
    isClickToLeft = true;
    setTilt(3);
}

void Level090Controller::clickRightArrow() {
    if (!isPrepareToFire) return;
    isClickToRight = true;
    setTilt(-3);
}

void Level090Controller::killerFire() {
    if (SceneObject* flash = killerFireFlash("killerFire")) flash->setActive(true);
    invoke(&Level090Controller::hideFire, 0.2f);
    if (gunSource) gunSource->play();
    // Taps are refused from here on, but those made while he aimed are kept for hideFire, 0.2 s
    // later.
    isPrepareToFire = false;
}

void Level090Controller::hideFire() {
    if (SceneObject* flash = killerFireFlash("hideFire")) flash->setActive(false);
    // Scheduled whether or not the shot hits. On the last hit, hideAtack runs after 0.5 s and
    // cancels this call well before its 3 s are up.
    invoke(&Level090Controller::killerPrepareFire, 3);
    const float facing = killer->localScale().x;
    // With facing at 1 the left arrow blinks: a left tap alone gives false in all three parts, a
    // miss. A right tap, no tap, or both taps give a hit, so tapping both arrows is no way out.
    const bool hit = (isClickToLeft && facing < 0) || (isClickToRight && facing > 0) || (!isClickToLeft && !isClickToRight);
    if (hit) {
        atack->setActive(true);
        hp_user_count -= 1;
        invoke(&Level090Controller::hideAtack, 0.5f);
        playSoundOf(killer.get());
    }
    // Cleared only after the test above, so that each shot is judged by its own taps.
    isClickToLeft = false;
    isClickToRight = false;
    setTilt(0);
}

void Level090Controller::hideAtack() {
    SceneObject& bar = *hp_user.get();
    // The count starts at 4 and was lowered in hideFire, so it is 3, 2 and 1 here. The height
    // loses a third, then half of what is left, then the rest: 1, 2/3, 1/3, 0. The test also keeps
    // the division away from zero.
    if (hp_user_count > 0) {
        Vec3 s = bar.lossyScale();
        tweenScale(bar, {s.x, s.y - s.y / float(hp_user_count), s.z}, 0.5f);
    }
    atack->setActive(false);
    // A count of 1, not 0, is the end: the bar is then empty after three hits. The cancel drops
    // the next killerPrepareFire, so no more shots follow behind the menu.
    if (hp_user_count == 1) {
        cancelInvoke();
        openToolboxMenu();
    }
}

void Level090Controller::axToStol() {
    SceneObject& table = *stol2.get();
    triggerOn(&table, "rotate");
    playSoundOf(&table);
    axToStolCount += 1;
    // Testing for exactly 3 lets the ending start only once; other blows just shake the table and
    // play its sound.
    if (axToStolCount != 3) return;
    level::useUpActiveItem(game());
    SceneObject& thief = *killer.get();
    Vec3 s = thief.localScale();
    // Undoes a possible mirroring, so he faces right whichever way he was aiming.
    thief.setLocalScale({1, s.y, s.z});
    // Stops the duel at whatever step it had reached. It must come before the invoke of
    // hideKiller, which it would otherwise cancel too.
    cancelInvoke();
    // A shot or a hit cut short by the cancel leaves no flash behind.
    if (SceneObject* flash = killerFireFlash("axToStol")) flash->setActive(false);
    atack->setActive(false);
    invoke(&Level090Controller::hideKiller, 0.3f);
    strelka_left->setActive(false);
    strelka_right->setActive(false);
}

void Level090Controller::hideKiller() {
    stol2->setActive(false);
    SceneObject& thief = *killer.get();
    Vec3 p = thief.position();
    tweenPosition(thief, {-3.5f, p.y, -2}, 1);
    setPictureOf(thief, sprKillerRun);
    playSoundOf(&thief);
    invoke(&Level090Controller::showPolice, 1);
    // The cancelled hideFire would have cleared the taps and levelled the room, so a dodge still
    // in force is undone here.
    isClickToLeft = false;
    isClickToRight = false;
    setTilt(0);
}

// Starts as the thief's one-second run ends. The car drives for 2 s, and the door opens one second
// after it stops.
void Level090Controller::showPolice() {
    SceneObject& car = *police.get();
    Vec3 p = car.position();
    tweenPosition(car, {-5, p.y, p.z}, 2);
    playSoundOf(&car);
    invoke(&Level090Controller::openDoor, 3);
}

void Level090Controller::openDoor() {
    // Fades the car's sound out over one second while the door opens.
    tweenVolume(*police.get(), 0, 1);
    level::openDoor(*this, nullptr, &object());
}

void Level090Controller::describe(TypeBuilder<Level090Controller>& t) {
    t.field("bottle1", &Level090Controller::bottle1).required()
        .field("stol1", &Level090Controller::stol1).required()
        .field("stol2", &Level090Controller::stol2).required()
        .field("killer", &Level090Controller::killer).required()
        .field("key", &Level090Controller::key).required()
        .field("boxDoor", &Level090Controller::boxDoor).required()
        .field("strelka_left", &Level090Controller::strelka_left).required()
        .field("strelka_right", &Level090Controller::strelka_right).required()
        .field("city_container", &Level090Controller::city_container).required()
        .field("atack", &Level090Controller::atack).required()
        .field("hp_user", &Level090Controller::hp_user).required()
        .field("police", &Level090Controller::police).required()
        .field("spr_killer_tors", &Level090Controller::spr_killer_tors)
        .field("sprKillerRun", &Level090Controller::sprKillerRun)
        .field("gunSource", &Level090Controller::gunSource).required();
    t.method("showBottle", &Level090Controller::showBottle)
        .method("openBox", &Level090Controller::openBox)
        .method("bottleToVor", &Level090Controller::bottleToVor)
        .method("clickLeftArrow", &Level090Controller::clickLeftArrow)
        .method("clickRightArrow", &Level090Controller::clickRightArrow)
        .method("axToStol", &Level090Controller::axToStol)
        .method("openDoor", &Level090Controller::openDoor)
        .method("killerPrepareFire", &Level090Controller::killerPrepareFire)
        .method("killerFire", &Level090Controller::killerFire)
        .method("hideFire", &Level090Controller::hideFire)
        .method("hideAtack", &Level090Controller::hideAtack)
        .method("hideKiller", &Level090Controller::hideKiller)
        .method("showPolice", &Level090Controller::showPolice);
    // The duel's flags and both counters are registered as state; the tilt and the arrows'
    // visibility are not among them.
    t.state("isPrepareToFire", &Level090Controller::isPrepareToFire)
        .state("isClickToLeft", &Level090Controller::isClickToLeft)
        .state("isClickToRight", &Level090Controller::isClickToRight)
        .state("hp_user_count", &Level090Controller::hp_user_count)
        .state("axToStolCount", &Level090Controller::axToStolCount);
}

KH_COMPONENT(Level090Controller)

}  // namespace kh
