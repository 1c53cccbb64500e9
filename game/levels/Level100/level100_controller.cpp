/*
 * Drops the fish from the gull and picks its landing place from where it is at the tap. The fish's
 * parent tells whether it is being carried, so taps during a fall or on the deck do nothing until
 * Level100Fish puts it back under the gull. After a tap, the update waits for the gull to pass the
 * edge of the deck and then enables its animator.
 */
#include "game/levels/Level100/level100_controller.h"

#include "engine/anim/animator.h"
#include "engine/render/sprite.h"
#include "engine/tween/tweens.h"
#include "game/levels/Level100/level100_fish.h"
#include "game/levels/level_kit.h"

namespace kh {

namespace {
constexpr float kFallSeconds = 1;

void setSortingOrder(SceneObject& object, int order) {
    if (auto* sprite = object.get<Sprite>()) sprite->sortingOrder = order;
}
}  // namespace

void Level100Controller::clickToGull() {
    SceneObject& f = *fish.get();
    if (f.parent() != gull.get()) return;
    // Taken off the gull first, so that the fish no longer follows its flight while it falls.
    f.setParent(&object());
    isClickToGull = true;

    const float x = f.position().x;
    // The fish snaps to one of three columns: x = -2 falls at the left button, x = 2 at the right
    // one, and x = 0.5 in the middle at x = 0. Exactly -1.2 or 1.2 counts as the middle.
    if (x < -1.2f) {
        tweenPosition(f, {leftButton->position().x, -1.2f, -0.2f}, kFallSeconds);
        setSortingOrder(f, 0);
    } else if (x > 1.2f) {
        tweenPosition(f, {rightButton->position().x, -1.2f, -0.2f}, kFallSeconds);
        setSortingOrder(f, 0);
    } else {
        setSortingOrder(f, 1);
        // With the hatch open the fish falls a little deeper, into the hatch.
        auto* onFish = f.get<Level100Fish>();
        const bool lukeOpen = onFish && onFish->isLukeOpen;
        tweenPosition(f, {0, lukeOpen ? -1.3f : -1.0f, -0.2f}, kFallSeconds);
    }
}

void Level100Controller::onUpdate() {
    if (!isClickToGull) return;
    const float x = gull->position().x;
    // Checked each frame after a tap; at x = 2.5 it keeps waiting, at 3.1 it acts. Clearing the
    // flag makes this happen once per tap.
    if (x > 3 || x < -3) {
        if (auto* animator = gull->get<Animator>()) animator->setEnabled(true);
        isClickToGull = false;
    }
}

// There is no lock object to hide here, hence the nullptr; the sound comes from the controller's
// own object.
void Level100Controller::openDoor() { level::openDoor(*this, nullptr, &object()); }

void Level100Controller::describe(TypeBuilder<Level100Controller>& t) {
    t.field("gull", &Level100Controller::gull).required();
    t.field("fish", &Level100Controller::fish).required();
    t.field("leftButton", &Level100Controller::leftButton).required();
    t.field("rightButton", &Level100Controller::rightButton).required();
    t.method("clickToGull", &Level100Controller::clickToGull).method("openDoor", &Level100Controller::openDoor);
}

KH_COMPONENT(Level100Controller)

}  // namespace kh
