#include "game/levels/Level054/level054_stone.h"

#include "engine/tween/tweens.h"
#include "game/interaction/drag_listener.h"
#include "game/levels/level_kit.h"

namespace kh {

namespace {
constexpr float kHeapSpread = 0.4f;  // how far from the vase's middle a stone may settle
constexpr float kInVaseZ = -0.1f;    // behind the vase's front
}  // namespace

void Level054Stone::onStart() { startPos = object().position(); }

void Level054Stone::OnTouchDown(Vec2) { level::stopInPlace(object()); }

void Level054Stone::OnTouchUp(Vec2) {
    // Stones stand under "Items" at the origin: their world start is their local one.
    if (!isCollision) level::backHome(object(), startPos, 0.5f);
}

void Level054Stone::OnTriggerEnter(SceneObject* other) {
    if (!other || other->name() != "vaza") return;
    isCollision = true;
    float x = other->position().x + game().random("Level054Stone").range(-kHeapSpread, kHeapSpread);
    tweenPosition(object(), {x, kInVaseY, kInVaseZ}, 0.2f);
    setDraggable(false);
}

void Level054Stone::toStartPos() {
    level::backHome(object(), startPos, 0.5f);
    setDraggable(false);
}

void Level054Stone::setDraggable(bool on) {
    if (auto* drag = object().get<DragListener>())
        drag->isTouch = on;
    else
        logError("Level054Stone: no DragListener on " + object().path());
}

void Level054Stone::describe(TypeBuilder<Level054Stone>& t) {
    t.state("isCollision", &Level054Stone::isCollision);
    t.method("toStartPos", &Level054Stone::toStartPos);
    t.message("OnTouchDown", &Level054Stone::OnTouchDown)
        .message("OnTouchUp", &Level054Stone::OnTouchUp)
        .message("OnTriggerEnter", &Level054Stone::OnTriggerEnter);
}

KH_COMPONENT(Level054Stone)

}  // namespace kh
