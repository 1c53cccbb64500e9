/*
 * Runs two chains of delayed calls around one lift door, with the player's errands between them.
 * nailPullerToDoor starts the first: the door opens at 1 s, the stranger shows at 2 s, coat and
 * key drop at 3 s, and at 4 s pelmarOdet ends the visit. The newspaper, the barrel and the lighter
 * then lead to showFire, whose chain passes through pelmarToBochka to openDoors. Little is kept in
 * flags; mostly the state of the scene's objects tells how far things are.
 */
#include "game/levels/Level085/level085_controller.h"

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/render/sprite.h"
#include "engine/tween/tweens.h"
#include "game/interaction/shake_listener.h"
#include "game/inventory/entity.h"
#include "game/levels/level_kit.h"

namespace kh {

namespace {
// A missing Animator is logged here, so callers just skip their step when they get null.
Animator* animatorOf(SceneObject& o) {
    auto* animator = o.get<Animator>();
    if (!animator) logError("Level085Controller: " + o.path() + " has no Animator");
    return animator;
}
}  // namespace

void Level085Controller::onStart() {
    // Noted before the Animator first moves the leaves, in local coordinates, for hideStranger to
    // bring them back.
    if (SceneObject* left = level::childOf(door.get(), "door1")) leftDoorPos = left->localPosition();
    if (SceneObject* right = level::childOf(door.get(), "Door2")) rightDoorPos = right->localPosition();
}

void Level085Controller::openCap(SceneObject* cap) {
    if (!cap) {
        logError("Level085Controller: openCap without a lid");
        return;
    }
    // Switching the Animator on is enough to open the lid; no trigger is set.
    if (auto* animator = animatorOf(*cap)) animator->setEnabled(true);
}

void Level085Controller::nailPullerToDoor() {
    SceneObject& hammer = *nailPuller.get();
    hammer.setActive(true);
    Vec3 p = hammer.position();
    tweenPosition(hammer, {p.x, -1, p.z}, 0.5f);
    invoke(&Level085Controller::openDoor, 1);
    // Timed to the end of the 0.5 s move, so the click sounds as the tool arrives, half a second
    // before the door opens.
    invoke(&Level085Controller::playClickAudio, 0.5f);
}

void Level085Controller::playClickAudio() { clickSource->play(); }

void Level085Controller::openDoor() {
    if (auto* animator = animatorOf(*door.get())) {
        animator->setEnabled(true);
        animator->setTrigger("open");
    }
    // Booked even when the door has no Animator, so the story goes on without the motion.
    invoke(&Level085Controller::showStranger, 1);
}

void Level085Controller::showStranger() {
    stranger->setActive(true);
    nailPuller->setActive(false);
    invoke(&Level085Controller::plashToBottom, 1);
}

void Level085Controller::plashToBottom() {
    opener->setActive(true);
    SceneObject* items = game().find("Items");
    // Under Items, the coat and the key no longer depend on their former parent being active.
    // Their positions are read after the change, so the targets below start from where they are
    // now.
    plash->setParent(items);
    opener->setParent(items);
    Vec3 coat = plash->position();
    Vec3 key = opener->position();
    // Both end at height -0.3, but the coat goes 0.7 to the right and the key 0.5: starting from x
    // 1 they would land at 1.7 and 1.5.
    tweenPosition(*plash.get(), {coat.x + 0.7f, -0.3f, coat.z}, 0.5f);
    tweenPosition(*opener.get(), {key.x + 0.5f, -0.3f, key.z}, 0.5f);
    tweenRotation(*opener.get(), {0, 0, 180}, 0.5f);
    invoke(&Level085Controller::pelmarOdet, 1);
}

void Level085Controller::pelmarOdet() {
    // The new picture and the vanishing coat come in the same call, so the coat seems to pass from
    // the ground onto him.
    if (auto* sprite = pelmar->get<Sprite>()) sprite->picture = sprPelmarOdet;
    plash->setActive(false);
    if (auto* item = opener->get<Entity>())
        item->clickToPickUp = true;
    else
        logError("Level085Controller: opener has no Entity");
    hideStranger();
}

void Level085Controller::hideStranger() {
    stranger->setActive(false);
    // The Animator stops before backHome moves the leaves, so that the two don't both drive them.
    // openDoors switches it on again at the end.
    if (auto* animator = animatorOf(*door.get())) animator->setEnabled(false);
    if (SceneObject* left = level::childOf(door.get(), "door1")) level::backHome(*left, leftDoorPos, 1);
    if (SceneObject* right = level::childOf(door.get(), "Door2")) level::backHome(*right, rightDoorPos, 1);
    nailPuller->setActive(false);
    invoke(&Level085Controller::showMisli, 1);
}

void Level085Controller::showMisli() { misli->setActive(true); }

void Level085Controller::openNewsCap(SceneObject* lid) {
    if (!lid) {
        logError("Level085Controller: openNewsCap without a lid");
        return;
    }
    // The closed and the open lid are two objects, swapped in one call.
    lid->setActive(false);
    news_cap_open->setActive(true);
}

void Level085Controller::getNewsPaper() {
    // Keeps a repeated call from picking the newspaper up twice.
    if (isNewsPaperToInventrory) return;
    if (auto* item = newspaper->get<Entity>())
        item->PickUp();
    else
        logError("Level085Controller: newspaper has no Entity");
    if (auto* sprite = newspaper->get<Sprite>()) sprite->show();
    isNewsPaperToInventrory = true;
}

void Level085Controller::showNewsPaperInBochka() {
    // The visible sprite is itself the sign that the paper is in the barrel; getLighter reads it
    // through newspaperInBarrelShown.
    if (auto* sprite = newspaperInBochka->get<Sprite>()) sprite->show();
}

bool Level085Controller::newspaperInBarrelShown() const {
    auto* sprite = newspaperInBochka->get<Sprite>();
    // Without a Sprite the paper counts as not there, and getLighter does nothing.
    return sprite && sprite->visible;
}

void Level085Controller::getLighter() {
    if (!newspaperInBarrelShown()) return;
    SceneObject& light = *lighter.get();
    light.setActive(true);
    // Set only once the paper is in the barrel: an earlier shake returns above and leaves the
    // listener as it was, so shaking can be tried again.
    if (auto* shake = pelmar->get<ShakeListener>()) shake->removeAfterShake = true;
    Vec3 p = light.position();
    // The drop is counted from where the lighter is, from (2, 1) to (1.6, 0.5) for example, so a
    // second run would carry it further.
    tweenPosition(light, {p.x - 0.4f, p.y - 0.5f, p.z}, 0.5f);
    tweenRotation(light, {0, 0, 180}, 0.5f);
    invoke(&Level085Controller::playClickAudio, 0.5f);
}

void Level085Controller::showFire() {
    fire->setActive(true);
    newspaperInBochka->setActive(false);
    misli->setActive(false);
    // The fire burns alone for half a second before he appears at the barrel, and the door follows
    // a second after that.
    invoke(&Level085Controller::pelmarToBochka, 0.5f);
}

void Level085Controller::pelmarToBochka() {
    // He is drawn by two objects, one for each place, so showing one and hiding the other moves
    // him without a tween.
    pelmarInBochka->setActive(true);
    pelmar->setActive(false);
    invoke(&Level085Controller::openDoors, 1);
}

void Level085Controller::openDoors() {
    // Unlike openDoor, this sets no "open" trigger itself and leaves the rest to level::openDoor.
    if (auto* animator = animatorOf(*door.get())) animator->setEnabled(true);
    level::openDoor(*this, doorlock.get(), &object());
}

// Each method passed to invoke is registered here under its own name; keep the list in step when
// adding a delayed call. sprPelmarOdet is the one field not marked required.
void Level085Controller::describe(TypeBuilder<Level085Controller>& t) {
    t.field("door", &Level085Controller::door).required()
        .field("nailPuller", &Level085Controller::nailPuller).required()
        .field("stranger", &Level085Controller::stranger).required()
        .field("plash", &Level085Controller::plash).required()
        .field("opener", &Level085Controller::opener).required()
        .field("pelmar", &Level085Controller::pelmar).required()
        .field("news_cap_open", &Level085Controller::news_cap_open).required()
        .field("newspaper", &Level085Controller::newspaper).required()
        .field("newspaperInBochka", &Level085Controller::newspaperInBochka).required()
        .field("lighter", &Level085Controller::lighter).required()
        .field("fire", &Level085Controller::fire).required()
        .field("misli", &Level085Controller::misli).required()
        .field("pelmarInBochka", &Level085Controller::pelmarInBochka).required()
        .field("doorlock", &Level085Controller::doorlock).required()
        .field("sprPelmarOdet", &Level085Controller::sprPelmarOdet)
        .field("clickSource", &Level085Controller::clickSource).required()
        .state("isNewsPaperToInventrory", &Level085Controller::isNewsPaperToInventrory);
    t.method("openCap", &Level085Controller::openCap)
        .method("nailPullerToDoor", &Level085Controller::nailPullerToDoor)
        .method("openNewsCap", &Level085Controller::openNewsCap)
        .method("getNewsPaper", &Level085Controller::getNewsPaper)
        .method("getLighter", &Level085Controller::getLighter)
        .method("showNewsPaperInBochka", &Level085Controller::showNewsPaperInBochka)
        .method("showFire", &Level085Controller::showFire)
        .method("openDoors", &Level085Controller::openDoors)
        .method("openDoor", &Level085Controller::openDoor)
        .method("playClickAudio", &Level085Controller::playClickAudio)
        .method("showStranger", &Level085Controller::showStranger)
        .method("plashToBottom", &Level085Controller::plashToBottom)
        .method("pelmarOdet", &Level085Controller::pelmarOdet)
        .method("showMisli", &Level085Controller::showMisli)
        .method("pelmarToBochka", &Level085Controller::pelmarToBochka);
}

KH_COMPONENT(Level085Controller)

}  // namespace kh
