/*
 * Takes the boat from draggable to afloat when it leaves the trigger named "lodkaCollider".
 * OnTriggerExit ends the drag, starts the slide, the sound and the rocking, and schedules
 * kazakToLodka, which swaps one figure for another.
 */
#include "game/levels/Level044/level044_lodka.h"

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/tween/tweens.h"
#include "game/interaction/drag_listener.h"

namespace kh {

namespace {
const Vec2 kAfloat{2.46f, -1.89f};  // where the boat settles in the water
}  // namespace

void Level044Lodka::OnTriggerExit(SceneObject* other) {
    if (!other || other->name() != "lodkaCollider") return;
    // The drag ends before the slide starts, so the finger and the tween don't both move the boat.
    if (auto* drag = object().get<DragListener>())
        drag->isTouch = false;
    else
        logError("Level044Lodka: the boat has no DragListener");
    tweenPosition(object(), {kAfloat.x, kAfloat.y, object().position().z}, 0.5f);
    playSoundOf(&object());
    if (auto* rocking = object().get<Animator>())
        rocking->setEnabled(true);
    else
        logError("Level044Lodka: the boat has no Animator");
    // 0.7 s is longer than the 0.5 s slide, so the figure changes place once the boat has arrived.
    invoke(&Level044Lodka::kazakToLodka, 0.7f);
}

void Level044Lodka::kazakToLodka() {
    SceneObject* onBank = kazak1.get();
    SceneObject* inBoat = kazak2.get();
    // Both are needed before either changes; otherwise the Cossack could vanish from the bank
    // without appearing in the boat.
    if (!onBank || !inBoat) return;
    onBank->setActive(false);
    inBoat->setActive(true);
}

void Level044Lodka::describe(TypeBuilder<Level044Lodka>& t) {
    t.field("kazak1", &Level044Lodka::kazak1).required()
        .field("kazak2", &Level044Lodka::kazak2).required();
    t.method("kazakToLodka", &Level044Lodka::kazakToLodka);
    t.message("OnTriggerExit", &Level044Lodka::OnTriggerExit);
}

KH_COMPONENT(Level044Lodka)

}  // namespace kh
