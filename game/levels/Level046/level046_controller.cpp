/*
 * Runs two puzzles that meet in the tablet: joining its halves and checking the button code.
 * stounToInventory starts a delayed count of the bar; two items trigger the sound and then
 * removeStone, which empties the bar and shows the tablet. Buttons append to strCurrentPass and
 * call checkFinish, which compares it with the start of strPassword, then lights a stone or resets
 * the entry. A full match opens the door, sends the tablet home and disables it and the buttons.
 */
#include "game/levels/Level046/level046_controller.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/box_collider.h"
#include "engine/tween/tweens.h"
#include "game/inventory/inventory.h"
#include "game/inventory/inventory_slot.h"
#include "game/levels/level_kit.h"

namespace kh {

namespace {
constexpr Color rgba(int r, int g, int b, int a) { return {r / 255.f, g / 255.f, b / 255.f, a / 255.f}; }
constexpr Color kButtonRest = rgba(83, 84, 19, 174);
constexpr Color kButtonFinal = rgba(193, 11, 11, 174);
constexpr Color kStoneLit = rgba(190, 190, 190, 255);
constexpr Color kStoneUnlit = rgba(255, 255, 255, 255);
constexpr size_t kNameLength = 2;  // every button name has two letters

void disableBox(SceneObject& o) {
    if (auto* box = o.get<BoxCollider>()) box->setColliderEnabled(false);
    else logError("Level046Controller: no BoxCollider on " + o.path());
}
}  // namespace

void Level046Controller::onStart() {
    // clickToStone and checkFinish send the tablet back to this position, so it must be read
    // before a zoom moves it.
    if (SceneObject* tablet = stone.get()) stoneStartPos = tablet->position();
    for (auto& ref : arrButtons)
        if (SceneObject* button = ref.get()) tweenColor(*button, kButtonRest, 0);
}

void Level046Controller::stounToInventory() {
    // animateStoun adds to this counter instead of setting it, so each count has to start from
    // zero.
    stounCount = 0;
    // A second item arriving within the second restarts the wait, so the bar is counted once, 1 s
    // after the latest arrival.
    cancelInvoke();
    invoke(&Level046Controller::animateStoun, 1);
}

void Level046Controller::animateStoun() {
    Inventory* bar = level::inventory(game());
    if (!bar) return;
    for (InventorySlot* slot : bar->getEntity())
        if (!slot->isEmpty()) ++stounCount;
    // Only the number of filled slots matters: 1 or 3 stops here, 2 goes on.
    if (stounCount != 2) return;
    SceneObject* magic = magicAudio.get();
    if (!magic) return;
    // The sound source is an object of its own that plays when it wakes up.
    magic->setActive(true);
    invoke(&Level046Controller::removeStone, 0.5f);
}

void Level046Controller::removeStone() {
    Inventory* bar = level::inventory(game());
    if (!bar) return;
    SceneObject* tablet = stone.get();
    if (!tablet) return;
    for (InventorySlot* slot : bar->getEntity()) {
        // The tablet is shown only after a filled slot has been cleared, so a bar that is empty by
        // now leaves it hidden.
        if (slot->isEmpty()) continue;
        slot->remove();
        tablet->setActive(true);
    }
}

void Level046Controller::clickToStone() {
    SceneObject* tablet = stone.get();
    if (!tablet) return;
    if (isStoneScaled) {
        tweenPosition(*tablet, stoneStartPos, 0.5f);
        tweenScale(*tablet, {1, 1, 1}, 0.5f);
    } else {
        tweenPosition(*tablet, {0, 1, tablet->position().z}, 0.5f);
        tweenScale(*tablet, {1.5f, 1.5f, 1}, 0.5f);
    }
    isStoneScaled = !isStoneScaled;
}

void Level046Controller::checkFinish() {
    // The entry must be a prefix of the password. With "s4s2s6s1s3", "s4s2" passes and "s4s6"
    // fails. A failed entry is dropped whole, including the press that broke it, so the next press
    // is judged as the first.
    if (!strPassword.starts_with(strCurrentPass)) {
        strCurrentPass.clear();
        for (auto& ref : arrStones)
            if (SceneObject* s = ref.get()) tweenColor(*s, kStoneUnlit, 0.1f);
        if (SceneObject* error = errorAudio.get()) playSoundOf(error);
        return;
    }
    // Two letters per name turn the length into a stone: "s4s2" gives 4 / 2 = 2 and lights
    // arrStones[1]. The range check covers an empty entry and a list with fewer stones than the
    // password has names.
    const size_t lit = strCurrentPass.size() / kNameLength;
    if (lit >= 1 && lit <= arrStones.size())
        if (SceneObject* s = arrStones[lit - 1].get()) tweenColor(*s, kStoneLit, 0.1f);

    if (strCurrentPass != strPassword) return;
    // Called before the tablet is looked up, so a missing tablet can't keep the door shut.
    openDoor();
    SceneObject* tablet = stone.get();
    if (!tablet) return;
    tweenPosition(*tablet, stoneStartPos, 0.5f);
    tweenScale(*tablet, {1, 1, 1}, 0.5f);
    disableBox(*tablet);
    for (auto& ref : arrButtons) {
        SceneObject* button = ref.get();
        if (!button) continue;
        disableBox(*button);
        // OnTouchUp asks for the resting colour before it calls checkFinish, so for the last
        // button pressed this colour is the later request.
        tweenColor(*button, kButtonFinal, 0.5f);
    }
}

void Level046Controller::openDoor() { level::openDoor(*this, nullptr, &object()); }

void Level046Controller::describe(TypeBuilder<Level046Controller>& t) {
    t.field("arrStones", &Level046Controller::arrStones)
        .field("stone", &Level046Controller::stone).required()
        .field("magicAudio", &Level046Controller::magicAudio).required()
        .field("errorAudio", &Level046Controller::errorAudio).required()
        .field("arrButtons", &Level046Controller::arrButtons)
        .field("strPassword", &Level046Controller::strPassword);
    t.state("strCurrentPass", &Level046Controller::strCurrentPass)
        .state("stounCount", &Level046Controller::stounCount)
        .state("isStoneScaled", &Level046Controller::isStoneScaled);
    t.method("checkFinish", &Level046Controller::checkFinish)
        .method("clickToStone", &Level046Controller::clickToStone)
        .method("stounToInventory", &Level046Controller::stounToInventory)
        .method("animateStoun", &Level046Controller::animateStoun)
        .method("removeStone", &Level046Controller::removeStone)
        .method("openDoor", &Level046Controller::openDoor);
}

KH_COMPONENT(Level046Controller)

}  // namespace kh
