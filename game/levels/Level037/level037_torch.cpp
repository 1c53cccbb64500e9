/*
 * Carries the torch between dragging and resting, and reacts when it enters its holder or the
 * stove. startPos is the one place it returns to: first where it lay, then the holder, so
 * OnTouchUp needs no case for either state. The hammer's code sets isFire; the stove contact reads
 * it and hands over to Level037Controller::showFire.
 */
#include "game/levels/Level037/level037_torch.h"

#include "engine/physics/collider.h"
#include "engine/render/sprite.h"
#include "engine/tween/tweens.h"
#include "game/levels/Level037/level037_controller.h"
#include "game/levels/level_kit.h"

namespace kh {

void Level037Torch::onStart() { startPos = object().position(); }

void Level037Torch::OnTouchDown(Vec2) {
    level::stopInPlace(object());
    // Carried, the torch is drawn over everything in the hut.
    setDrawingOrder(1);
}

void Level037Torch::OnTouchUp(Vec2) {
    // startPos is a world position; the torch stands under "Items" at the origin, where world
    // and local agree.
    tweenPosition(object(), startPos, 0.5f);
    // The delay equals the length of the way back, so the torch stays in front until it has
    // arrived.
    invoke(&Level037Torch::setSortingOrder, 0.5f);
}

void Level037Torch::setSortingOrder() { setDrawingOrder(0); }

void Level037Torch::setDrawingOrder(int order) {
    // Setting the whole tree at once keeps the torch and its flame on the same layer.
    for (Sprite* sprite : object().getAllInChildren<Sprite>(true)) sprite->setSortingOrder(order);
}

void Level037Torch::OnTriggerEnter(SceneObject* other) {
    if (!other) return;
    if (other->name() == "torch_collider") {
        // Storing the holder's position before the tween makes it the goal of later releases too.
        startPos = other->position();
        if (auto* collider = other->get<Collider>()) collider->setColliderEnabled(false);
        isCollised = true;
        tweenPosition(object(), startPos, 0.2f);
    } else if (other->name() == "Dunvo") {
        SceneObject* firewood = level::childOf(other, "woof_part");
        // These conditions are tested only at the moment of entering: if the firewood or the fire
        // comes later, the torch has to leave the stove's mouth and enter it again.
        if (!firewood || !firewood->activeSelf() || !isFire) return;
        SceneObject* items = game().find("Items");
        if (auto* controller = items ? items->get<Level037Controller>() : nullptr)
            controller->showFire();
        else
            logError("Level037Torch: no Level037Controller on \"Items\"");
    }
}

void Level037Torch::describe(TypeBuilder<Level037Torch>& t) {
    t.state("isCollised", &Level037Torch::isCollised).state("isFire", &Level037Torch::isFire);
    t.method("setSortingOrder", &Level037Torch::setSortingOrder).method("isCollisedFlag", &Level037Torch::isCollisedFlag);
    t.message("OnTouchDown", &Level037Torch::OnTouchDown)
        .message("OnTouchUp", &Level037Torch::OnTouchUp)
        .message("OnTriggerEnter", &Level037Torch::OnTriggerEnter);
}

KH_COMPONENT(Level037Torch)

}  // namespace kh
