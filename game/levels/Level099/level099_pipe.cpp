/*
 * Lets the pipe be dragged and passes it on as soon as it touches "cowboy_head", without waiting
 * for the release. The controller on the "Items" object then takes over the scene, and this object
 * hides itself. A release before that glides it back to its starting local position.
 */
#include "game/levels/Level099/level099_pipe.h"

#include "engine/audio/audio_source.h"
#include "game/levels/Level099/level099_controller.h"
#include "game/levels/level_kit.h"

namespace kh {

void Level099Pipe::onStart() { startPos = object().localPosition(); }

void Level099Pipe::OnTouchDown(Vec2) { playSoundOf(&object()); }

void Level099Pipe::OnTouchUp(Vec2) { level::backHome(object(), startPos, 0.5f); }

void Level099Pipe::OnTriggerEnter(SceneObject* other) {
    if (!other || other->name() != "cowboy_head") return;
    SceneObject* items = game().find("Items");
    auto* controller = items ? items->get<Level099Controller>() : nullptr;
    // Without a controller the pipe stays active, so it can still be dragged and go home.
    if (!controller) {
        logError("Level099Pipe: \"Items\" has no Level099Controller");
        return;
    }
    // showPipe() switches off the resting Indian's collider before clickToPipe() shows him again,
    // so he comes back already untappable.
    controller->showPipe();
    controller->clickToPipe();
    object().setActive(false);
}

void Level099Pipe::describe(TypeBuilder<Level099Pipe>& t) {
    t.message("OnTouchDown", &Level099Pipe::OnTouchDown)
        .message("OnTouchUp", &Level099Pipe::OnTouchUp)
        .message("OnTriggerEnter", &Level099Pipe::OnTriggerEnter);
}

KH_COMPONENT(Level099Pipe)

}  // namespace kh
