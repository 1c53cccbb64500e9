/*
 * Links a sideways pull to the guard's exit and then to the door. OnTouchDown stores where the
 * finger landed; OnTouchDrag measures from there, starts the clapper's Animator and schedules
 * hideKazak, which slides the guard away and shows the key and the lock. openDoor ends the
 * sequence by dropping pending calls and switching off the collider and the swing.
 */
#include "game/levels/Level043/level043_cep.h"

#include <cmath>

#include "engine/anim/animator.h"
#include "engine/physics/collider.h"
#include "engine/tween/tweens.h"
#include "game/levels/level_kit.h"

namespace kh {

namespace {
constexpr float kSwingPixels = 5;  // sideways pull, in screen pixels, that swings the bell
}  // namespace

void Level043Cep::OnTouchDown(Vec2 screenPos) { touchDownPos = screenPos; }

void Level043Cep::OnTouchDrag(Vec2 screenPos) {
    // Both directions count, but exactly 5 pixels doesn't: from x = 100, a finger at 105 is
    // ignored and one at 106 swings the bell.
    if (std::fabs(screenPos.x - touchDownPos.x) <= kSwingPixels) return;
    SceneObject* clapper = yazik.get();
    if (!clapper) return;
    if (auto* swing = clapper->get<Animator>())
        swing->setEnabled(true);
    else
        logError("Level043Cep: the clapper has no Animator");
    invoke(&Level043Cep::hideKazak, 1.2f);
}

void Level043Cep::hideKazak() {
    SceneObject* guard = kazak.get();
    if (!guard) return;
    Vec3 p = guard->position();
    tweenPosition(*guard, {-4, p.y, p.z}, 1);
    SceneObject* found = key.get();
    SceneObject* lock = doorlock.get();
    // Both are checked before either is shown, so the key can't appear without its lock.
    if (!found || !lock) return;
    found->setActive(true);
    lock->setActive(true);
}

void Level043Cep::openDoor() {
    // The door is won: the chain is done with, so a late swing can't bring back the lock (or the
    // key already turned in it).
    cancelInvoke();
    // With the collider left on, a new pull could schedule hideKazak again after the cancel above.
    if (auto* box = object().get<Collider>()) box->setColliderEnabled(false);
    level::openDoor(*this, doorlock.get(), game().find("Items"));
    SceneObject* clapper = yazik.get();
    if (!clapper) return;
    if (auto* swing = clapper->get<Animator>()) swing->setEnabled(false);
}

void Level043Cep::describe(TypeBuilder<Level043Cep>& t) {
    t.field("yazik", &Level043Cep::yazik).required()
        .field("kazak", &Level043Cep::kazak).required()
        .field("doorlock", &Level043Cep::doorlock).required()
        .field("key", &Level043Cep::key).required();
    t.method("hideKazak", &Level043Cep::hideKazak).method("openDoor", &Level043Cep::openDoor);
    t.message("OnTouchDown", &Level043Cep::OnTouchDown).message("OnTouchDrag", &Level043Cep::OnTouchDrag);
}

KH_COMPONENT(Level043Cep)

}  // namespace kh
