/*
 * Ties three things together: the wire puzzle, the zoom of the fuse box and the lever with its
 * lamp. rotateGo passes a tap to a wire piece, which calls checkFinish when it comes to rest; once
 * all pieces stand right, isMiniGameFinish is set and the box is sent back to the wall. From then
 * on clickToLever also schedules showLight, which switches the lamp and the key together. The zoom
 * and the lamp are toggles, so their flags and the scene must stay in step.
 */
#include "game/levels/Level066/level066_controller.h"

#include "engine/anim/animation.h"
#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/box_collider.h"
#include "engine/render/sprite.h"
#include "engine/tween/tweens.h"
#include "game/levels/Level066/level066_provod.h"
#include "game/levels/level_kit.h"

namespace kh {

namespace {
// A null object is passed over silently, while an object without a BoxCollider is logged.
void setBoxEnabled(SceneObject* object, bool on) {
    if (!object) return;
    if (auto* box = object->get<BoxCollider>())
        box->setColliderEnabled(on);
    else
        logError("Level066Controller: no BoxCollider on " + object->path());
}

/// Moves `object` to world depth `z` at once, keeping x and y.
void moveToDepth(SceneObject* object, float z) {
    if (!object) return;
    const Vec3 p = object->position();
    object->setPosition({p.x, p.y, z});
}
}  // namespace

void Level066Controller::onStart() {
    if (SceneObject* box = korobka.get()) {
        // Must be read before the first zoom: scaleKorobka tweens back to these values, and read
        // later they could hold the enlarged box.
        korobkaStartScale = box->lossyScale();
        korobkaStartPos = box->position();
    }
    if (SceneObject* light = currentLight.get()) light->setActive(false);
}

void Level066Controller::rotateGo(SceneObject* provod) {
    if (AudioSource* click = clickAudio.get()) click->play();
    auto* wire = provod ? provod->get<Level066Provod>() : nullptr;
    if (!wire) {
        logError("Level066Controller: rotateGo without a wire piece");
        return;
    }
    wire->rotate();
}

void Level066Controller::checkFinish() {
    for (ObjectRef& ref : arrProvada) {
        SceneObject* piece = ref.get();
        auto* wire = piece ? piece->get<Level066Provod>() : nullptr;
        // The first piece that is wrong ends the check. A null entry or one without a
        // Level066Provod counts as wrong too, so it keeps the puzzle unsolved.
        if (!wire || !wire->isTrueAngle) return;
    }
    // The piece that has just stopped switches its own collider on before it calls here, so this
    // loop has the last word and leaves the wires fixed.
    for (ObjectRef& ref : arrProvada) setBoxEnabled(ref.get(), false);
    if (SceneObject* chime = magicAudio.get()) chime->setActive(true);
    isMiniGameFinish = true;
    setBoxEnabled(collider2.get(), false);
    // scaleKorobka only toggles. This call zooms out because the box is zoomed in, with isScaled
    // true, while the wires are turned; collider2 is off by now, so a tap on it cannot flip the
    // zoom during the half second.
    invoke(&Level066Controller::scaleKorobka, 0.5f);
}

void Level066Controller::scaleKorobka() {
    SceneObject* box = korobka.get();
    if (!box) return;
    if (!box->activeSelf()) box->setActive(true);
    if (isScaled) {
        tweenScale(*box, korobkaStartScale, 0.5f);
        tweenPosition(*box, korobkaStartPos, 0.5f);
        // The tap area jumps to its new depth at once, while the box itself takes 0.5 s to arrive.
        moveToDepth(collider2.get(), -1.5f);
    } else {
        tweenScale(*box, {1, 1, 1}, 0.5f);
        tweenPosition(*box, {0, 1, box->position().z}, 0.5f);
        moveToDepth(collider2.get(), 0);
        // Puts the lever back to off on zooming in. The lamp needs no call here, since before the
        // wires are done the lever does not switch it.
        if (isLeverOn) {
            fireLever("off");
            isLeverOn = false;
        }
    }
    isScaled = !isScaled;
}

void Level066Controller::clickToLever() {
    // isLeverOn still holds the state before this pull: false fires "on", and only then does the
    // flag turn true.
    fireLever(isLeverOn ? "off" : "on");
    if (isMiniGameFinish) invoke(&Level066Controller::showLight, 0.2f);
    isLeverOn = !isLeverOn;
}

void Level066Controller::showLight() {
    SceneObject* light = currentLight.get();
    SceneObject* hidden = key.get();
    if (!light || !hidden) return;
    // Goes by the light itself, not by isLeverOn, so lamp and lever agree only if the lever is off
    // when the first lit pull comes.
    if (light->activeSelf()) {
        light->setActive(false);
        if (!isKeyToInventory) hidden->setActive(false);
    } else {
        light->setActive(true);
        // A key taken is the bar's business: the lamp must not bring back one already used.
        if (!isKeyToInventory) hidden->setActive(true);
    }
}

void Level066Controller::clickToKey() {
    SceneObject* k = key.get();
    // Full white with alpha 1 shows the key's picture untinted and opaque.
    if (Sprite* sprite = k ? k->get<Sprite>() : nullptr) sprite->color = {1, 1, 1, 1};
    isKeyToInventory = true;
}

void Level066Controller::openCap() {
    SceneObject* cover = cap.get();
    if (!cover) return;
    if (auto* animator = cover->get<Animator>())
        animator->setEnabled(true);
    else if (auto* animation = cover->get<Animation>())
        animation->setEnabled(true);
    else
        logError("Level066Controller: the cover " + cover->path() + " has no animation");
}

void Level066Controller::openDoor() { level::openDoor(*this, doorlock.get(), &object()); }

void Level066Controller::fireLever(const char* trigger) {
    SceneObject* handle = lever.get();
    // A missing lever is passed over, yet callers still flip isLeverOn.
    if (!handle) return;
    if (auto* animator = handle->get<Animator>())
        animator->setTrigger(trigger);
    else
        logError("Level066Controller: the lever " + handle->path() + " has no Animator");
}

void Level066Controller::describe(TypeBuilder<Level066Controller>& t) {
    t.field("arrProvada", &Level066Controller::arrProvada).required();
    t.field("magicAudio", &Level066Controller::magicAudio).required();
    t.field("cap", &Level066Controller::cap).required();
    t.field("korobka", &Level066Controller::korobka).required();
    t.field("collider2", &Level066Controller::collider2).required();
    t.field("lever", &Level066Controller::lever).required();
    t.field("currentLight", &Level066Controller::currentLight).required();
    t.field("key", &Level066Controller::key).required();
    t.field("doorlock", &Level066Controller::doorlock).required();
    t.field("clickAudio", &Level066Controller::clickAudio).required();
    t.method("rotateGo", &Level066Controller::rotateGo)
        .method("checkFinish", &Level066Controller::checkFinish)
        .method("clickToKey", &Level066Controller::clickToKey)
        .method("clickToLever", &Level066Controller::clickToLever)
        .method("openCap", &Level066Controller::openCap)
        .method("scaleKorobka", &Level066Controller::scaleKorobka)
        .method("showLight", &Level066Controller::showLight)
        .method("openDoor", &Level066Controller::openDoor);
    // The box's start scale and position are not registered here; onStart reads them from the
    // scene.
    t.state("isScaled", &Level066Controller::isScaled)
        .state("isLeverOn", &Level066Controller::isLeverOn)
        .state("isMiniGameFinish", &Level066Controller::isMiniGameFinish)
        .state("isKeyToInventory", &Level066Controller::isKeyToInventory);
}

KH_COMPONENT(Level066Controller)

}  // namespace kh
