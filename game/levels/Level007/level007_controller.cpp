/*
 * Drives a chain of steps in which flags record what is done and later steps return early until
 * their flag is set. Lowering the flag lets a shake open the lid, which releases the rope and the
 * wheel. Separately, kruckToPos allows showRope, dragging the ropes allows wheelToPosition, and
 * the mounted wheel allows hideTelega, which sends the cart off and schedules the door. Nothing
 * here clears a flag again, so a finished step stays finished.
 */
#include "game/levels/Level007/level007_controller.h"
#include "game/levels/level_kit.h"

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite.h"
#include "engine/tween/tweens.h"
#include "game/interaction/shake_listener.h"

namespace kh {

namespace {
// Asks for Collider rather than a particular shape; an unset reference or an object without a
// collider is passed over.
void setColliderOf(const ObjectRef& o, bool on) {
    if (o)
        if (auto* collider = o->get<Collider>()) collider->setColliderEnabled(on);
}

void setActiveOf(const ObjectRef& o, bool on) {
    if (o) o->setActive(on);
}
}  // namespace

void Level007Controller::onSwordTouch() {
    if (sword) sword->setRotation({0, 0, 90});
}

void Level007Controller::swordToFlagshtok() {
    playSoundOf(swordAudio.get());
    if (SceneObject* f = flag.get()) {
        // The animator is switched off before the tweens start, so it cannot drive the flag while
        // they move it.
        if (auto* waving = f->get<Animator>()) waving->setEnabled(false);
        const Vec3 p = f->position();
        tweenPosition(*f, {p.x, -1.5f, 0}, 2);
        // The flag is squashed to a y scale of 0.3 at once, while its fall takes 2 s.
        tweenScale(*f, {1, 0.3f, 1}, 0);
    }
    setColliderOf(flagshtog, false);
    setColliderOf(flag, false);
    isFlagToBottom = true;
}

void Level007Controller::showCapOpen() {
    // A shake before the flag is down does nothing and leaves the listener as it was, so a later
    // shake can still open the lid.
    if (!isFlagToBottom) return;
    setActiveOf(capOpen, true);
    setActiveOf(capClose, false);
    setActiveOf(rope, true);
    // The lid opens once: later shakes run no events.
    if (auto* shake = object().get<ShakeListener>()) shake->clearAfterExecuting = true;
    if (SceneObject* w = wheel.get()) {
        w->setActive(true);
        // Written as 520 degrees, the roll ends at 160.
        tweenRotation(*w, {0, 0, 520}, 1);
        // The slide lasts 1 s like the roll above, so the wheel stops turning as it arrives.
        const Vec3 p = w->position();
        tweenPosition(*w, {-1.2f, p.y, p.z}, 1);
    }
}

// Takes out the 160 degree tilt that the roll leaves, so the wheel is upright when it is handled.
void Level007Controller::onWheelClick() {
    if (wheel) wheel->setRotation({0, 0, 0});
}

// The flag is set even when kruck2 is missing, so showRope is not held up by the picture.
void Level007Controller::kruckToPos() {
    isKruckToPos = true;
    setActiveOf(kruck2, true);
}

void Level007Controller::showRope() {
    // Returning before useUpActiveItem keeps the item in the bar when it is tried too early.
    if (!isKruckToPos) return;
    setActiveOf(ropes, true);
    level::useUpActiveItem(game());
    // swordToFlagshtok switches this collider off as well, but showRope does not require
    // isFlagToBottom, so it cannot count on that having happened.
    setColliderOf(flagshtog, false);
}

void Level007Controller::onRopeDrag() {
    SceneObject* cart = telega.get();
    if (!cart) return;
    // Repeated drag messages assign the same picture again, so this line needs no guard of its
    // own.
    if (auto* bed = cart->get<Sprite>()) bed->picture = sprTelega2;
    // Every drag message comes here: the creak is started again only once it has ended.
    auto* creak = cart->get<AudioSource>();
    if (!creak)
        playSoundOf(cart);  // logs the missing sound
    else if (!creak->isPlaying())
        creak->play();
    isRopeToPos = true;
}

void Level007Controller::wheelToPosition() {
    // As in showRope, an attempt made too early leaves before the item is used up.
    if (!isRopeToPos) return;
    setActiveOf(wheel2, true);
    isWheelToPos = true;
    // The ropes have done their part once the wheel is on; isRopeToPos stays set after they are
    // hidden.
    setActiveOf(ropes, false);
    level::useUpActiveItem(game());
}

void Level007Controller::hideTelega() {
    // Every drag message comes here: the cart leaves, and the door is asked to open, once.
    if (!isWheelToPos || isTelegaGone) return;
    // Set before the move and the timer, so the next drag message stops at the check above and
    // cannot restart the cart or schedule a second openDoor.
    isTelegaGone = true;
    if (SceneObject* cart = telega.get()) {
        const Vec3 p = cart->position();
        tweenPosition(*cart, {4, p.y, 0}, 2);
    }
    playSoundOf(horseAudio.get());
    playSoundOf(knutAudio.get());
    // The door is asked to open 1.5 s into the cart's 2 s departure, while the cart is still on
    // its way out.
    invoke(&Level007Controller::openDoor, 1.5f);
}

void Level007Controller::openDoor() { level::openDoor(*this); }

void Level007Controller::describe(TypeBuilder<Level007Controller>& t) {
    t.field("sword", &Level007Controller::sword).required()
        .field("flag", &Level007Controller::flag).required()
        .field("flagshtog", &Level007Controller::flagshtog).required()
        .field("capOpen", &Level007Controller::capOpen).required()
        .field("capClose", &Level007Controller::capClose).required()
        .field("rope", &Level007Controller::rope).required()
        .field("wheel", &Level007Controller::wheel).required()
        .field("wheel2", &Level007Controller::wheel2).required()
        .field("telega", &Level007Controller::telega).required()
        .field("ropes", &Level007Controller::ropes).required()
        .field("stupica", &Level007Controller::stupica)
        .field("kruck2", &Level007Controller::kruck2).required()
        .field("swordAudio", &Level007Controller::swordAudio)
        .field("horseAudio", &Level007Controller::horseAudio)
        .field("knutAudio", &Level007Controller::knutAudio)
        .field("sprTelega2", &Level007Controller::sprTelega2)
        .field("isKruckToPos", &Level007Controller::isKruckToPos)
        .field("isFlagToBottom", &Level007Controller::isFlagToBottom)
        .field("isRopeToPos", &Level007Controller::isRopeToPos)
        .field("isWheelToPos", &Level007Controller::isWheelToPos)
        .state("isTelegaGone", &Level007Controller::isTelegaGone);
    t.method("onSwordTouch", &Level007Controller::onSwordTouch)
        .method("swordToFlagshtok", &Level007Controller::swordToFlagshtok)
        .method("showCapOpen", &Level007Controller::showCapOpen)
        .method("onWheelClick", &Level007Controller::onWheelClick)
        .method("kruckToPos", &Level007Controller::kruckToPos)
        .method("showRope", &Level007Controller::showRope)
        .method("onRopeDrag", &Level007Controller::onRopeDrag)
        .method("wheelToPosition", &Level007Controller::wheelToPosition)
        .method("hideTelega", &Level007Controller::hideTelega)
        .method("openDoor", &Level007Controller::openDoor);
}

KH_COMPONENT(Level007Controller)

}  // namespace kh
