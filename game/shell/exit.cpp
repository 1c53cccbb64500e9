/*
 * Runs a level's door from its creation to the stored win. onCreate sets the colliders and records
 * this level as the last one. A tap, a dropped item, a direct call or a delayed one then leads to
 * open, which does its work once and ends in writeProgress. The colliders decide whether input
 * reaches the door, and requiredObjectToOpen decides whether a tap or an item opens it.
 */
#include "game/shell/exit.h"

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "game/ads/ads_manager.h"
#include "game/inventory/entity.h"
#include "game/shell/progress_manager.h"
#include "game/shell/scenes_manager.h"

namespace kh {

void Exit::onCreate() {
    // The collider must match the scene value before anyone can tap the door.
    setIsTouchToOpen(isTouchToOpen);
    // Worked out before anything else uses it: the last level below and both entries in
    // writeProgress are built on this id.
    levelId = ScenesManager::getIdByLevelName(game().activeSceneName());
    // The main menu's continue button comes back here.
    ProgressManager::Instance()->setLastLevel(levelId);
}

void Exit::setIsTouchToOpen(bool on) {
    isTouchToOpen = on;
    // The door may carry several colliders, and one left on would still take taps.
    for (auto* collider : object().getAll<Collider>()) collider->setColliderEnabled(on);
}

void Exit::open() {
    // Keeps the advert, the sounds and the progress write from running twice, for example when a
    // delayed call comes due after a tap has opened the door.
    if (isOpened) return;
    // The advert comes up while the door animation plays.
    AdsManager::Instance()->ShowInterstitialDelayed();
    isOpened = true;
    // Each piece is optional: an unset reference is skipped, and the progress is still written.
    if (SceneObject* picture = door.get())
        if (auto* animator = picture->get<Animator>()) animator->setTrigger("open");
    if (SceneObject* a = arrow.get()) a->setActive(true);
    if (SceneObject* b = exitButton.get()) b->setActive(true);
    playSound(soundBeep);
    playSound(soundOpen);
    if (SceneObject* bg = exitBackground.get()) bg->setActive(true);
    writeProgress();
}

void Exit::writeProgress() {
    auto* progress = ProgressManager::Instance();
    using State = ProgressManager::LevelState;
    // A replay of a solved level changes nothing: the last level stays this one.
    if (progress->getLevelState(levelId) == State::Opened) return;
    // Solving level 4 for the first time stores 4 as Opened and 5 as Available, and makes 5 the
    // last level. If 5 is already Opened it keeps that state, and the last level is not moved on.
    progress->setLevelState(levelId, State::Opened);
    if (progress->getLevelState(levelId + 1) == State::Opened) return;
    progress->setLevelState(levelId + 1, State::Available);
    progress->setLastLevel(levelId + 1);
}

void Exit::playSound(const SoundName& sound) {
    // An unset sound is allowed and passes without a log line; only a named one needs the
    // AudioSource.
    if (sound.name.empty()) return;
    auto* source = object().get<AudioSource>();
    if (!source) {
        logLine("AudioSource missing on " + object().path());
        return;
    }
    source->playClipOnce(sound.name);
}

// The call is scheduled by name, so renaming open means changing this string too.
void Exit::openDelayed(float delay) { invoke("open", delay); }

void Exit::OnTouchClick(Vec2) {
    if (requiredObjectToOpen.empty()) open();
}

void Exit::OnInventoryClick(Entity* item) {
    // The object's name must match exactly. An empty requirement turns down every item, since such
    // a door opens by a tap.
    if (!item || item->object().name() != requiredObjectToOpen || requiredObjectToOpen.empty()) return;
    item->removeFromInventory();
    open();
}

void Exit::describe(TypeBuilder<Exit>& t) {
    t.field("isTouchToOpen", &Exit::isTouchToOpen)
        .field("requiredObjectToOpen", &Exit::requiredObjectToOpen)
        .field("door", &Exit::door)
        .field("arrow", &Exit::arrow)
        .field("exitButton", &Exit::exitButton)
        .field("exitBackground", &Exit::exitBackground)
        .field("soundBeep", &Exit::soundBeep)
        .field("soundOpen", &Exit::soundOpen);
    t.method("setIsTouchToOpen", &Exit::setIsTouchToOpen)
        .method("touchableEnable", &Exit::touchableEnable)
        .method("touchableDisable", &Exit::touchableDisable)
        .method("open", &Exit::open)
        .method("openDelayed", &Exit::openDelayed)
        .method("openDelayed_05", &Exit::openDelayed_05)
        .method("openDelayed_1", &Exit::openDelayed_1)
        .method("openDelayed_2", &Exit::openDelayed_2)
        .method("getLevelId", &Exit::getLevelId);
    t.message("OnTouchClick", &Exit::OnTouchClick).message("OnInventoryClick", &Exit::OnInventoryClick);
}

KH_COMPONENT(Exit)

}  // namespace kh
