/*
 * Turns a disc with the finger and settles it when it is let go. Touch-down stores the finger's
 * direction from the disc's centre and the disc's rotation, and each drag works out the new
 * rotation from those two. Touch-up asks the child mark whether it is on its notch, and if so
 * reports to the Level052Controller found in onCreate.
 */
#include "game/levels/Level052/level052_stones.h"

#include "engine/audio/audio_source.h"
#include "engine/input/screen_mapping.h"
#include "game/interaction/rotate_listener.h"
#include "game/levels/Level052/level052_controller.h"
#include "game/levels/Level052/level052_stone_collider.h"
#include "game/levels/level_kit.h"

namespace kh {

void Level052Stones::onCreate() {
    // The centre is projected to the screen once, which holds because a drag changes only the
    // disc's rotation and not its position.
    itemPos = screenMappingOf(game()).worldToScreen(object().position());
    controller = CompRef<Level052Controller>(game().findComponent<Level052Controller>());
    if (!controller) logError("Level052Stones: the scene has no Level052Controller");
}

void Level052Stones::OnTouchDown(Vec2 screenPos) {
    dragStart = screenPos - itemPos;
    startRotation = object().localRotation();
}

void Level052Stones::OnTouchDrag(Vec2 screenPos) {
    auto* grind = object().get<AudioSource>();
    if (!grind)
        logError("AudioSource missing on " + object().path());
    else if (!grind->isPlaying())
        grind->play();
    // The angle is added to the rotation at touch-down, not to the current one, so drags do not
    // accumulate error: from z = 30, a swept angle of 45 gives 75 however many drag calls it took.
    Vec3 r = startRotation;
    r.z += RotateListener::signedAngle(dragStart, screenPos - itemPos);
    object().setLocalRotation(r);
}

void Level052Stones::OnTouchUp(Vec2) {
    SceneObject* markObject = level::childOf(&object(), "stone_collider");
    auto* mark = markObject ? markObject->get<Level052StoneCollider>() : nullptr;
    if (!mark) {
        logError("Level052Stones: no stone_collider with a Level052StoneCollider under " + object().path());
        return;
    }
    if (!mark->isCollised) return;
    object().setRotation({0, 0, 0});
    // The flag must be up before checkFinish runs, or the last disc to be set would still read as
    // unset.
    mark->isNeedPos = true;
    if (Level052Controller* lock = controller.get()) lock->checkFinish();
}

void Level052Stones::describe(TypeBuilder<Level052Stones>& t) {
    t.message("OnTouchDown", &Level052Stones::OnTouchDown)
        .message("OnTouchDrag", &Level052Stones::OnTouchDrag)
        .message("OnTouchUp", &Level052Stones::OnTouchUp);
}

KH_COMPONENT(Level052Stones)

}  // namespace kh
