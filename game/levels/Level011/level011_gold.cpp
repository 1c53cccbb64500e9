/*
 * Pushes the fallen gold aside in two stages and uncovers the key. No stage counter is kept: the
 * active state of gold4, gold5 and key tells which push comes next, and isDragged holds off
 * further pushes until touch-up clears it.
 */
#include "game/levels/Level011/level011_gold.h"

#include "engine/audio/audio_source.h"
#include "engine/render/sprite.h"
#include "game/levels/Level011/level011_controller.h"

namespace kh {

void Level011Gold::onStart() {
    controller = game().findComponent<Level011Controller>(true);
    if (!controller) logError("Level011Gold: the scene has no Level011Controller");
}

void Level011Gold::OnTouchDrag(Vec2) {
    if (isDragged || key.get()->activeSelf()) return;
    playSoundOf(&object());
    SceneObject& onceAside = *gold4.get();
    SceneObject& outOfTheWay = *gold5.get();
    SceneObject* guide = controller ? controller->help3.get() : nullptr;
    if (!onceAside.activeSelf()) {
        // Just the sprite is hidden; this object stays active because it must still receive the
        // second drag.
        if (auto* sprite = object().get<Sprite>()) sprite->hide();
        onceAside.setActive(true);
        if (guide) guide->setActive(false);
        if (controller) controller->showHelp3Invoke(1);
    } else if (!outOfTheWay.activeSelf()) {
        // With 4 set, a showHelp3 still waiting from the first push fails its helpStep test and
        // leaves the guide off.
        if (controller) controller->helpStep = 4;
        if (guide) guide->setActive(false);
        onceAside.setActive(false);
        outOfTheWay.setActive(true);
        key.get()->setActive(true);
    }
    isDragged = true;
}

void Level011Gold::OnTouchUp(Vec2) { isDragged = false; }

void Level011Gold::describe(TypeBuilder<Level011Gold>& t) {
    t.field("key", &Level011Gold::key).required()
        .field("gold4", &Level011Gold::gold4).required()
        .field("gold5", &Level011Gold::gold5).required()
        .state("isDragged", &Level011Gold::isDragged);
    t.message("OnTouchDrag", &Level011Gold::OnTouchDrag).message("OnTouchUp", &Level011Gold::OnTouchUp);
}

KH_COMPONENT(Level011Gold)

}  // namespace kh
