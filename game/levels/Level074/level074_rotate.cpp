/*
 * Turns the cylinder with the finger while both picks report isOpen. Touch-down stores the
 * finger's direction from the centre and the current rotation; a drag works out the new rotation
 * from those two and tests it for a quarter turn. A drag that is let through also cancels the
 * picks' own timers, so OnTouchUp has to send them back. Once isOpened is set, drags do nothing,
 * and letting go leads through hideminiGame to Level074Controller.
 */
#include "game/levels/Level074/level074_rotate.h"

#include "engine/audio/audio_source.h"
#include "engine/input/screen_mapping.h"
#include "engine/physics/box_collider.h"
#include "engine/tween/tweens.h"
#include "game/interaction/rotate_listener.h"
#include "game/levels/Level074/level074_controller.h"
#include "game/levels/Level074/level074_otmichka.h"

namespace kh {

template <class F>
void Level074Rotate::forEachPick(F fn) const {
    for (const ObjectRef* ref : {&otmichka1, &otmichka2})
        if (SceneObject* o = ref->get()) {
            if (auto* pick = o->get<Level074Otmichka>())
                fn(*pick);
            else
                logError("Level074Rotate: " + o->path() + " has no Level074Otmichka");
        }
}

bool Level074Rotate::picksOpen() const {
    bool open = true;
    // The count matters because forEachPick skips a pick that is unset or lacks its component.
    // With one pick found and open, `open` is true but `picks` is 1, so the cylinder stays locked.
    int picks = 0;
    forEachPick([&](Level074Otmichka& pick) {
        ++picks;
        open = open && pick.isOpen;
    });
    return open && picks == 2;
}

// The centre is measured once, so the angles hold as long as the cylinder keeps its place on the
// screen.
void Level074Rotate::onStart() { itemPos = screenMappingOf(game()).worldToScreen(object().position()); }

void Level074Rotate::OnTouchDown(Vec2 screenPos) {
    dragStart = screenPos - itemPos;
    startRotation = object().localRotation();
}

void Level074Rotate::OnTouchDrag(Vec2 screenPos) {
    if (isOpened || !picksOpen()) return;
    // Holding the cylinder keeps the picks where they are, however long it takes.
    forEachPick([](Level074Otmichka& pick) {
        // This drops the pending toStartPos, set for three seconds after the pick was let go;
        // otherwise isOpen would turn false in the middle of the turn.
        pick.cancelInvoke();
        if (auto* box = pick.object().get<BoxCollider>()) box->setColliderEnabled(false);
    });

    drag = screenPos - itemPos;
    // The turn is added to the rotation at touch-down, not to the last one, so drags do not pile
    // up: from z = 0, a finger at 30 and then at 50 degrees from its start gives 50, not 80.
    Vec3 r = startRotation;
    r.z += RotateListener::signedAngle(dragStart, drag);
    object().setLocalRotation(r);
    auto* turning = object().get<AudioSource>();
    if (turning && !turning->isPlaying()) turning->play();

    float angle = wrapDegrees(object().localRotation().z);
    // Drag positions come in steps and seldom land on 90 exactly, hence two degrees of tolerance
    // on either side.
    if (angle >= 88 && angle <= 92) {
        isOpened = true;
        playSoundOf(toolboxAudio.get());
    }
}

void Level074Rotate::OnTouchUp(Vec2) {
    if (isOpened) {
        forEachPick([](Level074Otmichka& pick) { pick.toStartPos(); });
        invoke(&Level074Rotate::hideminiGame, 1);
        return;
    }
    tweenRotation(object(), {0, 0, 0}, 0.3f);
    // OnTouchDrag may have cancelled the picks' own timers; without this they would stay open with
    // their colliders off.
    forEachPick([](Level074Otmichka& pick) {
        if (auto* box = pick.object().get<BoxCollider>()) box->setColliderEnabled(true);
        pick.toStartPos();
    });
}

void Level074Rotate::hideminiGame() {
    SceneObject* items = game().findIncludingInactive("Items");
    auto* controller = items ? items->get<Level074Controller>() : nullptr;
    if (!controller) {
        logError("Level074Rotate: no Level074Controller on \"Items\"");
        return;
    }
    controller->hideMinigame();
}

void Level074Rotate::describe(TypeBuilder<Level074Rotate>& t) {
    t.field("otmichka1", &Level074Rotate::otmichka1).required()
        .field("otmichka2", &Level074Rotate::otmichka2).required()
        .field("toolboxAudio", &Level074Rotate::toolboxAudio).required();
    t.state("isOpened", &Level074Rotate::isOpened);
    t.method("hideminiGame", &Level074Rotate::hideminiGame);
    t.message("OnTouchDown", &Level074Rotate::OnTouchDown)
        .message("OnTouchDrag", &Level074Rotate::OnTouchDrag)
        .message("OnTouchUp", &Level074Rotate::OnTouchUp);
}

KH_COMPONENT(Level074Rotate)

}  // namespace kh
