/*
 * Carries the lifebuoy from the deck to its hook. isDragged is raised at touch-down and cleared at
 * touch-up, and slideCargo in the controller reads it before starting a slide. On the hook nothing
 * is moved: the hook's own sprite appears and this object goes inactive.
 */
#include "game/levels/Level012/level012_lifebuoy.h"

#include "engine/audio/audio_source.h"
#include "engine/render/sprite.h"
#include "game/levels/Level012/level012_controller.h"
#include "game/levels/level_kit.h"

namespace kh {

void Level012Lifebuoy::onStart() {
    // Taken once, so a release sends the lifebuoy to its starting place, not to where a slide had
    // carried it.
    startPos = object().localPosition();
    controller = game().findComponent<Level012Controller>(true);
    if (!controller) logError("Level012Lifebuoy: the scene has no Level012Controller");
}

void Level012Lifebuoy::OnTouchDown(Vec2) {
    level::stopInPlace(object());
    isDragged = true;
}

void Level012Lifebuoy::OnTouchUp(Vec2) {
    level::backHome(object(), startPos, 0.5f);
    isDragged = false;
}

void Level012Lifebuoy::OnTriggerEnter(SceneObject* other) {
    if (!other || other->name() != "lifebuoy2") return;
    if (auto* sprite = other->get<Sprite>())
        sprite->show();
    else
        logError("Level012Lifebuoy: no Sprite on " + other->path());
    // Goes first because isObjectsToPos gives up while the lifebuoy is active.
    object().setActive(false);
    if (controller) controller->isObjectsToPos();
    playSoundOf(other);
}

void Level012Lifebuoy::describe(TypeBuilder<Level012Lifebuoy>& t) {
    t.state("isDragged", &Level012Lifebuoy::isDragged);
    t.message("OnTouchDown", &Level012Lifebuoy::OnTouchDown)
        .message("OnTouchUp", &Level012Lifebuoy::OnTouchUp)
        .message("OnTriggerEnter", &Level012Lifebuoy::OnTriggerEnter);
}

KH_COMPONENT(Level012Lifebuoy)

}  // namespace kh
