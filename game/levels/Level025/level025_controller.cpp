/*
 * Holds the room's progress and carries out its main steps, from breaking the crate to dropping
 * the hatch over the hole. The count of rubbish is raised by Level025Okno and the flag for the
 * stains is set by Level025Mop, so this class only reads them. The hatch first falls on a shake,
 * once the count is three, and is then dragged and let go. Whichever comes second, the hatch in
 * place or the last stain wiped, opens the door.
 */
#include "game/levels/Level025/level025_controller.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/box_collider.h"
#include "engine/render/sprite.h"
#include "engine/tween/tweens.h"
#include "game/interaction/drag_listener.h"
#include "game/interaction/shake_listener.h"
#include "game/levels/level_kit.h"

namespace kh {

namespace {
constexpr float kLockHalfWidth = 0.2f;  // the hatch drops into place when let go this near the middle

}  // namespace

void Level025Controller::enableToporRenderer() {
    topor1.get()->setActive(false);
    if (auto* picture = topor2.get()->get<Sprite>())
        picture->show();
    else
        logError("Level025Controller: topor2 has no Sprite");
}

void Level025Controller::toporToBox() {
    box.get()->setActive(false);
    playSoundOf(boxAudio.get());
    // The pieces' boxes are off until the crate breaks, which keeps the rubbish from being picked
    // up through it.
    for (ObjectRef* piece : {&garbage1, &garbage2, &garbage3}) level::setBoxEnabled(*piece->get(), true);
}

void Level025Controller::lukToBottom() {
    // Shakes made before the third piece has gone end here and leave the listener as it was, so a
    // later shake can still work.
    if (garbageInTrumCount != 3) return;
    SceneObject& hatch = *luk.get();
    const Vec3 p = hatch.position();
    // The hatch falls straight down: x and z are kept and only the height changes.
    tweenPosition(hatch, {p.x, -0.7f, p.z}, 0.5f);
    if (auto* shake = hatch.get<ShakeListener>())
        shake->clearAfterExecuting = true;
    else
        logError("Level025Controller: the hatch has no ShakeListener");
    // The delay equals the length of the fall, so the sound comes as the hatch lands.
    invoke(&Level025Controller::playSwordAudio, 0.5f);
}

void Level025Controller::playSwordAudio() { playSoundOf(luk.get()); }

void Level025Controller::lukTouchDown() { playSoundOf(clickAudio.get()); }

void Level025Controller::lukTouchUp() {
    playSoundOf(clickAudio.get());
    SceneObject& hatch = *luk.get();
    const float x = hatch.position().x;
    // Both limits are outside the zone: let go at x 0.19 the hatch drops in, at 0.2 it stays where
    // it was left. Only x is tested, not the height.
    if (x <= -kLockHalfWidth || x >= kLockHalfWidth) return;
    tweenPosition(hatch, {0, -0.8f, -0.2f}, 0.5f);
    if (auto* drag = hatch.get<DragListener>())
        drag->isTouch = false;
    else
        logError("Level025Controller: the hatch has no DragListener");
    // With its box off the hatch can't be grabbed again, so this branch doesn't run a second time
    // and reopen the door.
    level::setBoxEnabled(hatch, false);
    isLukToPos = true;
    // The flag above is set before this test. If stains remain, nothing happens now, and the mop
    // finds the flag set when it wipes the last one.
    if (isNoBlood) openDoor();
}

void Level025Controller::openDoor() { level::openDoor(*this, nullptr, &object()); }

void Level025Controller::describe(TypeBuilder<Level025Controller>& t) {
    t.field("topor1", &Level025Controller::topor1).required();
    t.field("topor2", &Level025Controller::topor2).required();
    t.field("box", &Level025Controller::box).required();
    t.field("boxAudio", &Level025Controller::boxAudio).required();
    t.field("garbage1", &Level025Controller::garbage1).required();
    t.field("garbage2", &Level025Controller::garbage2).required();
    t.field("garbage3", &Level025Controller::garbage3).required();
    t.field("luk", &Level025Controller::luk).required();
    t.field("clickAudio", &Level025Controller::clickAudio).required();
    t.state("garbageInTrumCount", &Level025Controller::garbageInTrumCount)
        .state("isNoBlood", &Level025Controller::isNoBlood)
        .state("isLukToPos", &Level025Controller::isLukToPos);
    t.method("enableToporRenderer", &Level025Controller::enableToporRenderer)
        .method("toporToBox", &Level025Controller::toporToBox)
        .method("lukToBottom", &Level025Controller::lukToBottom)
        .method("playSwordAudio", &Level025Controller::playSwordAudio)
        .method("lukTouchDown", &Level025Controller::lukTouchDown)
        .method("lukTouchUp", &Level025Controller::lukTouchUp)
        .method("openDoor", &Level025Controller::openDoor);
}

KH_COMPONENT(Level025Controller)

}  // namespace kh
