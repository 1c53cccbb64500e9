/*
 * Runs the apiary's taps and item uses as methods that describe registers by name. There is no
 * step counter: the z rotation of smokerCap and the active flag of treeOnSmoker decide what the
 * smoker accepts. An open lid admits the wood, wood inside holds the lid still and admits the
 * matches, and lighting it takes the wood away, so the lid can be closed over the flames.
 */
#include "game/levels/Level062/level062_controller.h"

#include "engine/audio/audio_source.h"
#include "engine/render/sprite.h"
#include "engine/tween/tweens.h"
#include "game/inventory/entity.h"
#include "game/levels/level_kit.h"

namespace kh {

namespace {
constexpr float kLidOpenAngle = 95;
}  // namespace

void Level062Controller::clickToTree(SceneObject* bush) {
    if (!bush) {
        logError("Level062Controller: clickToTree without a bush");
        return;
    }
    bush->setActive(false);
    if (auto* sprite = tree->get<Sprite>())
        sprite->show();
    else
        logError("Level062Controller: no Sprite on " + tree->path());
    playSoundOf(tree.get());
    // The delay leaves the wood in view for 0.6 s before it is picked up.
    invoke(&Level062Controller::pickUpTree, 0.6f);
}

void Level062Controller::pickUpTree() {
    if (auto* item = tree->get<Entity>())
        item->PickUp();
    else
        logError("Level062Controller: the wood has no Entity");
}

void Level062Controller::clickToSmokerCap() {
    // Wood in the smoker blocks the lid until matchesToSmoker deactivates it.
    if (treeOnSmoker->activeSelf()) return;
    SceneObject* lid = smokerCap.get();
    // Only an exact 0 counts as closed. A lid at 95 goes to 0, and so does one tapped halfway, say
    // at 40.
    const float target = lid->rotation().z == 0 ? kLidOpenAngle : 0;
    tweenRotation(*lid, {0, 0, target}, 0.6f);
    auto* source = lid->get<AudioSource>();
    if (!source || !source->isPlaying()) playSoundOf(lid);
    invoke(&Level062Controller::stopCapAudio, 0.6f);
}

void Level062Controller::stopCapAudio() {
    if (auto* source = smokerCap->get<AudioSource>()) source->stop();
}

void Level062Controller::treeToSmoker() {
    // Any angle above 0 will do, so a lid still swinging open takes the wood. Returning here comes
    // before the item is used up, so a refused piece stays with the player.
    if (!(smokerCap->rotation().z > 0)) return;
    level::useUpActiveItem(game());
    treeOnSmoker->setActive(true);
}

void Level062Controller::matchesToSmoker() {
    if (!treeOnSmoker->activeSelf()) return;
    playSoundOf(matches.get());
    fire->setActive(true);
    level::useUpActiveItem(game());
    // This also makes the guard above refuse a second use of the matches.
    treeOnSmoker->setActive(false);
}

void Level062Controller::clickToUleyCap() {
    SceneObject* lid = uley_cap.get();
    // Only the height depends on where the lid is now: from y 1 it flies to y 1.4, with x and z
    // fixed.
    Vec3 p = lid->position();
    tweenPosition(*lid, {-4, p.y + 0.4f, 0}, 0.5f);
    tweenRotation(*lid, {0, 0, 50}, 0.3f);
    playSoundOf(lid);
    key->setActive(true);
}

void Level062Controller::openDoor() { level::openDoor(*this, doorlock.get(), &object()); }

void Level062Controller::describe(TypeBuilder<Level062Controller>& t) {
    // The methods use these references without a null test of their own, hence required.
    t.field("smokerCap", &Level062Controller::smokerCap).required()
        .field("treeOnSmoker", &Level062Controller::treeOnSmoker).required()
        .field("fire", &Level062Controller::fire).required()
        .field("uley_cap", &Level062Controller::uley_cap).required()
        .field("key", &Level062Controller::key).required()
        .field("doorlock", &Level062Controller::doorlock).required()
        .field("matches", &Level062Controller::matches).required()
        .field("tree", &Level062Controller::tree).required();
    t.method("clickToTree", &Level062Controller::clickToTree)
        .method("pickUpTree", &Level062Controller::pickUpTree)
        .method("clickToSmokerCap", &Level062Controller::clickToSmokerCap)
        .method("stopCapAudio", &Level062Controller::stopCapAudio)
        .method("treeToSmoker", &Level062Controller::treeToSmoker)
        .method("matchesToSmoker", &Level062Controller::matchesToSmoker)
        .method("clickToUleyCap", &Level062Controller::clickToUleyCap)
        .method("openDoor", &Level062Controller::openDoor);
}

KH_COMPONENT(Level062Controller)

}  // namespace kh
