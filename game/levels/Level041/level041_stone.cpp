/*
 * Turns the contacts of the dragged flint into progress towards the smoke. Touching "rock" shows
 * the sparks and, with the pile in place, raises collisionCount; hideSparks follows 0.2 s later
 * and activates the flame once the count is three. Touching "lists" with the flame active lays the
 * flint down, removes this component and calls showSmoke on Level041Controller. Any other contact
 * is ignored.
 */
#include "game/levels/Level041/level041_stone.h"

#include "engine/audio/audio_source.h"
#include "engine/render/sprite.h"
#include "game/interaction/drag_listener.h"
#include "game/levels/Level041/level041_controller.h"
#include "game/levels/Level041/level041_leaves.h"
#include "game/levels/level_kit.h"

namespace kh {

namespace {
constexpr int kStrikesToLight = 3;
}  // namespace

void Level041Stone::onStart() { startPos = object().position(); }

void Level041Stone::setDrawingOrder(int order) {
    // Held in the hand, the flint draws over everything it passes.
    if (auto* sprite = object().get<Sprite>()) sprite->setSortingOrder(order);
    // The flame has a sprite of its own, so it gets the same order; otherwise it could be drawn
    // behind things the flint passes over.
    if (SceneObject* flame = fire.get())
        if (auto* sprite = flame->get<Sprite>()) sprite->setSortingOrder(order);
}

void Level041Stone::OnTouchDown(Vec2) {
    level::stopInPlace(object());
    setDrawingOrder(1);
}

void Level041Stone::OnTouchUp(Vec2) {
    // startPos is a world position; the flint lies under "Items" at the origin.
    level::backHome(object(), startPos, 0.5f);
    setDrawingOrder(0);
}

// The flag is read from the pile at each contact and not copied. A missing pile or component
// counts as not in place, so strikes neither count nor light anything.
bool Level041Stone::pileInPlace() const {
    SceneObject* pile = leaves.get();
    if (!pile) return false;
    auto* heap = pile->get<Level041Leaves>();
    if (!heap) {
        logError("Level041Stone: the leaf pile has no Level041Leaves");
        return false;
    }
    return heap->isCollisionWithStone;
}

void Level041Stone::OnTriggerEnter(SceneObject* other) {
    if (!other) return;
    if (other->name() == "rock") {
        SceneObject* flash = sparks.get();
        if (!flash) return;
        flash->setActive(true);
        invoke(&Level041Stone::hideSparks, 0.2f);
        playSoundOf(&object());
        // Strikes made before the pile is down still spark and sound but do not count: two early
        // ones and then three with the pile in place give 3, not 5.
        if (pileInPlace()) ++collisionCount;
        return;
    }
    if (other->name() != "lists") return;
    SceneObject* flame = fire.get();
    // The test is the flame's active state, not the count. After the third strike the flame waits
    // for hideSparks, so reaching the pile within those 0.2 s does nothing yet.
    if (!pileInPlace() || !flame || !flame->activeSelf()) return;

    // The flint rests 0.2 above the position of the object it touched, at a fixed z: contact with
    // one at (1, -0.5) puts it at (1, -0.3, -1).
    Vec3 p = other->position();
    object().setPosition({p.x, p.y + 0.2f, -1});
    // Laid on the pile, the flint is done: it answers nothing from now on.
    object().removeComponent(this);
    // The component is being removed, so the sparks are put out here without relying on a
    // hideSparks that may still be waiting.
    if (SceneObject* flash = sparks.get()) flash->setActive(false);
    if (auto* drag = object().get<DragListener>())
        drag->isTouch = false;
    else
        logError("Level041Stone: the flint has no DragListener");
    SceneObject* items = game().find("Items");
    auto* controller = items ? items->get<Level041Controller>() : nullptr;
    if (controller)
        controller->showSmoke();
    else
        logError("Level041Stone: no Level041Controller on \"Items\"");
    // OnTouchDown raised the order to 1, and the release that normally lowers it is no longer
    // answered, so it is lowered here.
    setDrawingOrder(0);
}

void Level041Stone::hideSparks() {
    SceneObject* flash = sparks.get();
    if (!flash) return;
    flash->setActive(false);
    // A count of 2 stops here and 3 goes on. Strikes beyond the third also pass, which merely
    // activates a flame that is already on.
    if (collisionCount < kStrikesToLight) return;
    SceneObject* flame = fire.get();
    if (flame) flame->setActive(true);
}

void Level041Stone::describe(TypeBuilder<Level041Stone>& t) {
    t.field("sparks", &Level041Stone::sparks).required()
        .field("fire", &Level041Stone::fire).required()
        .field("leaves", &Level041Stone::leaves).required();
    t.state("collisionCount", &Level041Stone::collisionCount);
    t.method("hideSparks", &Level041Stone::hideSparks);
    t.message("OnTouchDown", &Level041Stone::OnTouchDown)
        .message("OnTouchUp", &Level041Stone::OnTouchUp)
        .message("OnTriggerEnter", &Level041Stone::OnTriggerEnter);
}

KH_COMPONENT(Level041Stone)

}  // namespace kh
