#include "game/levels/Level037/level037_ax.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite.h"
#include "engine/tween/tweens.h"
#include "game/inventory/entity.h"
#include "game/levels/level_kit.h"

namespace kh {

namespace {
constexpr float kGrow = 0.3f;          // the pile grows this much at every cut after the first
constexpr float kCarryableWidth = 1.0f; // a pile wider than this can be picked up

void setColliderOf(SceneObject* object, bool on) {
    if (!object) return;
    if (auto* collider = object->get<Collider>())
        collider->setColliderEnabled(on);
    else
        logError("Level037Ax: no collider on " + object->path());
}
}  // namespace

void Level037Ax::onStart() { startPos = object().position(); }

void Level037Ax::OnTouchUp(Vec2) {
    // startPos is a world position; the axe stands under "Items" at the origin, where world and
    // local agree.
    tweenPosition(object(), startPos, 0.5f);
}

void Level037Ax::OnTriggerExit(SceneObject* other) {
    if (other && other->name() == "wood_on_stump") isAxToTop = true;
}

void Level037Ax::OnTriggerEnter(SceneObject* other) {
    if (!other || other->name() != "wood_on_stump") return;
    auto* log = other->get<Sprite>();
    if (!log || !log->visible || !isAxToTop) return;
    cut(*other);
}

void Level037Ax::cut(SceneObject& log) {
    isAxToTop = false;
    log.get<Sprite>()->hide();
    playSoundOf(&object());

    SceneObject* pile = drova.get();
    if (!pile) return;
    if (!pile->activeSelf()) {
        pile->setActive(true);
        return;
    }
    const Vec3 scale = pile->lossyScale();
    tweenScale(*pile, {scale.x + kGrow, scale.y + kGrow, 1}, 0.3f);
    if (scale.x + kGrow <= kCarryableWidth) return;
    if (auto* item = pile->get<Entity>())
        item->clickToPickUpTurnOn();
    else
        logError("Level037Ax: no Entity on " + pile->path());
    // Enough firewood: the axe, the stump and the log are done with.
    setColliderOf(&object(), false);
    setColliderOf(stump.get(), false);
    setColliderOf(woodOnStump.get(), false);
}

void Level037Ax::describe(TypeBuilder<Level037Ax>& t) {
    t.field("drova", &Level037Ax::drova).required()
        .field("stump", &Level037Ax::stump).required()
        .field("woodOnStump", &Level037Ax::woodOnStump).required();
    t.state("isAxToTop", &Level037Ax::isAxToTop);
    t.message("OnTouchUp", &Level037Ax::OnTouchUp)
        .message("OnTriggerEnter", &Level037Ax::OnTriggerEnter)
        .message("OnTriggerExit", &Level037Ax::OnTriggerExit);
}

KH_COMPONENT(Level037Ax)

}  // namespace kh
