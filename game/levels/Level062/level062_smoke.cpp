/*
 * Sorts what enters the smoke by name: an object with "p4ela" in its name is tweened away, and the
 * one named exactly that also has its animator stopped, fades its sound, enables the hive lid's
 * collider and switches the smoke off.
 */
#include "game/levels/Level062/level062_smoke.h"

#include "engine/anim/animator.h"
#include "engine/physics/box_collider.h"
#include "engine/tween/tweens.h"

namespace kh {

void Level062Smoke::OnTriggerEnter(SceneObject* other) {
    if (!other) return;
    const std::string& name = other->name();
    // The exact name has to be tested first, because the substring search below would match it
    // too.
    if (name == "p4ela") {
        if (auto* animator = other->get<Animator>()) animator->setEnabled(false);
        flyAway(*other);
        tweenVolume(*other, 0, 2);
        if (auto* box = uley_cap->get<BoxCollider>())
            box->setColliderEnabled(true);
        else
            logError("Level062Smoke: no BoxCollider on " + uley_cap->path());
        object().setActive(false);
    } else if (name.find("p4ela") != std::string::npos) {
        flyAway(*other);
    }
}

void Level062Smoke::flyAway(SceneObject& bee) {
    const int y = game().random("Level062Smoke").range(-3, 3);  // -3 to 2
    tweenPosition(bee, {4, float(y), 0}, 1);
}

void Level062Smoke::describe(TypeBuilder<Level062Smoke>& t) {
    t.field("uley_cap", &Level062Smoke::uley_cap).required();
    t.message("OnTriggerEnter", &Level062Smoke::OnTriggerEnter);
}

KH_COMPONENT(Level062Smoke)

}  // namespace kh
