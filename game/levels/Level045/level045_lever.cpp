/*
 * Keeps a lever's pulled state and works out, when one goes down, whether the pair is complete.
 * OnTouchDown sets isEnabled and reads both levers through the controller: a lone lever schedules
 * its own offLever, while a complete pair has its pending calls cancelled and openDoor scheduled.
 * The box collider serves as a touch lock, switched off by a touch and back on by a timer. Since
 * cancelInvoke clears a component's earlier calls, whatever must still happen is scheduled after
 * it.
 */
#include "game/levels/Level045/level045_lever.h"

#include "engine/anim/animator.h"
#include "engine/physics/box_collider.h"
#include "game/levels/Level045/level045_controller.h"
#include "game/levels/level_kit.h"

namespace kh {

namespace {
constexpr float kSpringBack = 1.2f;     // a lone pulled lever springs back after this
constexpr float kPulledDeaf = 2.2f;     // a pulled lever ignores touches this long
constexpr float kReleasedDeaf = 1.1f;   // and a lever that sprang back this long
constexpr float kDoorDelay = 1;
}  // namespace

void Level045Lever::onStart() {
    controller = game().findComponent<Level045Controller>(true);
    if (!controller) logError("Level045Lever: no Level045Controller in the scene");
}

void Level045Lever::OnTouchDown(Vec2) {
    if (isEnabled) {
        offLever();
        setBoxEnabled(false);
        return;
    }
    setTrigger("on");
    setBoxEnabled(false);
    // Set before the pair is checked, because isPulled reads this flag for the touched lever too.
    isEnabled = true;
    invoke(&Level045Lever::enableBoxCollider, kPulledDeaf);
    if (!controller) return;
    SceneObject* left = controller->leverLeft.get();
    SceneObject* right = controller->leverRight.get();
    if (!left || !right) return;
    // The second pull must come within 1.2 s of the first. With the first at 0 s, a pull at 1.0 s
    // completes the pair; at 1.3 s the first is already up and the second counts as alone.
    if (!isPulled(left) || !isPulled(right)) {
        invoke(&Level045Lever::offLever, kSpringBack);
        return;
    }
    // Both down: they stay down, deaf to touches, and the door opens.
    for (SceneObject* lever : {left, right})
        if (auto* l = lever->get<Level045Lever>()) l->cancelInvoke();
    invoke(&Level045Lever::openDoor, kDoorDelay);
}

void Level045Lever::offLever() {
    // Replaces the re-enable left over from the pull. A lone lever pulled at 0 s springs back at
    // 1.2 s and takes touches again at 1.2 + 1.1 = 2.3 s, not at 2.2 s.
    cancelInvoke();
    setTrigger("off");
    isEnabled = false;
    invoke(&Level045Lever::enableBoxCollider, kReleasedDeaf);
}

void Level045Lever::enableBoxCollider() { setBoxEnabled(true); }

void Level045Lever::openDoor() {
    if (!controller) return;
    level::openDoor(*this, nullptr, &controller->object());
}

bool Level045Lever::isPulled(SceneObject* lever) {
    auto* l = lever->get<Level045Lever>();
    if (!l) {
        logError("Level045Lever: no Level045Lever on " + lever->path());
        return false;
    }
    return l->isEnabled;
}

void Level045Lever::setTrigger(const char* name) {
    if (auto* animator = object().get<Animator>())
        animator->setTrigger(name);
    else
        logError("Level045Lever: no Animator on " + object().path());
}

void Level045Lever::setBoxEnabled(bool on) {
    if (auto* box = object().get<BoxCollider>())
        box->setColliderEnabled(on);
    else
        logError("Level045Lever: no BoxCollider on " + object().path());
}

void Level045Lever::describe(TypeBuilder<Level045Lever>& t) {
    t.state("isEnabled", &Level045Lever::isEnabled);
    t.method("offLever", &Level045Lever::offLever)
        .method("enableBoxCollider", &Level045Lever::enableBoxCollider)
        .method("openDoor", &Level045Lever::openDoor);
    t.message("OnTouchDown", &Level045Lever::OnTouchDown);
}

KH_COMPONENT(Level045Lever)

}  // namespace kh
