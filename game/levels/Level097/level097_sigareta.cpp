/*
 * Decides what becomes of a dragged cigarette when it is let go. The trigger callbacks keep a flag
 * for overlap with the object "Unr", and the release reads it. On a hit the object is hidden and
 * the controller checks for the finish; on a miss it glides back for half a second.
 */
#include "game/levels/Level097/level097_sigareta.h"

#include "engine/audio/audio_source.h"
#include "game/levels/Level097/level097_controller.h"
#include "game/levels/level_kit.h"

namespace kh {

void Level097Sigareta::onCreate() {
    controller = game().findComponent<Level097Controller>();
    if (!controller) logError("Level097Sigareta: the scene has no Level097Controller");
}

void Level097Sigareta::OnTouchDown(Vec2) {
    // An x of 0 stands for "not recorded yet". Once it holds, say, 2.5, a new grab during the
    // glide home keeps the first place, not a point on the way.
    if (startPos.x == 0) startPos = object().position();
    if (controller) playSoundOf(controller->clickAudio.get());
}

void Level097Sigareta::OnTouchUp(Vec2) {
    if (!isCollisedWithTrashCan) {
        level::backHome(object(), startPos, 0.5f);
        return;
    }
    object().setActive(false);
    // Set before checkFinish(), so that the flag is already true while the controller does its
    // check.
    isSigaretaInTrashcan = true;
    if (controller) controller->checkFinish();
}

void Level097Sigareta::OnTriggerEnter(SceneObject* other) {
    if (other && other->name() == "Unr") isCollisedWithTrashCan = true;
}

void Level097Sigareta::OnTriggerExit(SceneObject* other) {
    if (other && other->name() == "Unr") isCollisedWithTrashCan = false;
}

void Level097Sigareta::describe(TypeBuilder<Level097Sigareta>& t) {
    t.state("isSigaretaInTrashcan", &Level097Sigareta::isSigaretaInTrashcan);
    t.message("OnTouchDown", &Level097Sigareta::OnTouchDown)
        .message("OnTouchUp", &Level097Sigareta::OnTouchUp)
        .message("OnTriggerEnter", &Level097Sigareta::OnTriggerEnter)
        .message("OnTriggerExit", &Level097Sigareta::OnTriggerExit);
}

KH_COMPONENT(Level097Sigareta)

}  // namespace kh
