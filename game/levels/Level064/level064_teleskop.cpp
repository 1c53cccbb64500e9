/*
 * Builds the telescope from items and opens its view of the sky. partsToTeleskop activates the
 * part that matches the item's name, and the active flags of the parts are the only record of
 * progress: OnTouchDown shows nebo once all three are on, and hideNebo hides it again.
 */
#include "game/levels/Level064/level064_teleskop.h"

#include "engine/tween/tweens.h"
#include "game/levels/level_kit.h"

namespace kh {

// A missing reference counts as inactive, so the sky stays closed without it.
bool Level064Teleskop::isActive(const ObjectRef& part) {
    SceneObject* o = part.get();
    return o && o->activeSelf();
}

void Level064Teleskop::OnTouchDown(Vec2) {
    if (!isActive(teleskop_part3) || !isActive(teleskop_part1) || !isActive(teleskop_part4)) return;
    if (SceneObject* sky = nebo.get()) sky->setActive(true);
}

void Level064Teleskop::OnTouchDrag(Vec2) {
    if (isDragged) return;
    const Vec3 p = object().position();
    tweenPosition(object(), {-1.4f, p.y, p.z}, 0.3f);
    // Later drag events return early, so the slide to x -1.4 is started once and not again with
    // each move.
    isDragged = true;
}

void Level064Teleskop::partsToTeleskop(SceneObject* item) {
    if (!item) return;
    const std::string& name = item->name();
    if (name == "Teleskop_3") {
        if (SceneObject* tube = teleskop_part3.get()) tube->setActive(true);
        level::useUpActiveItem(game());
    } else if (name == "Teleskop_1" && isActive(teleskop_part3)) {
        level::useUpActiveItem(game());
        if (SceneObject* eyepiece = teleskop_part1.get()) eyepiece->setActive(true);
    } else if (name == "Teleskop_4" && isActive(teleskop_part3)) {
        level::useUpActiveItem(game());
        if (SceneObject* lens = teleskop_part4.get()) lens->setActive(true);
    }
}

void Level064Teleskop::hideNebo() {
    if (SceneObject* sky = nebo.get()) sky->setActive(false);
}

void Level064Teleskop::describe(TypeBuilder<Level064Teleskop>& t) {
    t.field("teleskop_part3", &Level064Teleskop::teleskop_part3).required();
    t.field("teleskop_part1", &Level064Teleskop::teleskop_part1).required();
    t.field("teleskop_part4", &Level064Teleskop::teleskop_part4).required();
    t.field("nebo", &Level064Teleskop::nebo).required();
    t.message("OnTouchDown", &Level064Teleskop::OnTouchDown).message("OnTouchDrag", &Level064Teleskop::OnTouchDrag);
    t.method("partsToTeleskop", &Level064Teleskop::partsToTeleskop).method("hideNebo", &Level064Teleskop::hideNebo);
    t.state("isDragged", &Level064Teleskop::isDragged);
}

KH_COMPONENT(Level064Teleskop)

}  // namespace kh
