#include "game/levels/Level040/level040_tree.h"

#include <cmath>

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite.h"
#include "engine/tween/tweens.h"
#include "game/levels/level_kit.h"

namespace kh {

namespace {
constexpr float kSwingPixels = 10;  // a smaller sideways move is no swing
constexpr int kBlowsToBreak = 3;
}  // namespace

void Level040Tree::OnTouchDown(Vec2 screenPos) { touchDownX = screenPos.x; }

void Level040Tree::OnTouchUp(Vec2) { isDragged = false; }

void Level040Tree::OnTouchDrag(Vec2 screenPos) {
    if (!isEnabled || isDragged) return;
    if (std::fabs(screenPos.x - touchDownX) <= kSwingPixels) return;
    SceneObject* hanging = chain.get();
    if (!hanging) return;
    if (auto* animator = hanging->get<Animator>())
        animator->setTrigger("rotateTree");
    else
        logError("Level040Tree: no Animator on " + hanging->path());
    // One swing per touch: the finger must come up before the next.
    isDragged = true;
    invoke(&Level040Tree::playDoorAudio, 0.7f);
    invoke(&Level040Tree::rotateDoor, 0.7f);
    ++count;
}

bool Level040Tree::doorStands() const {
    SceneObject* boards = door.get();
    if (!boards) return false;
    auto* sprite = boards->get<Sprite>();
    return sprite && sprite->visible;
}

void Level040Tree::playDoorAudio() {
    if (doorStands()) playSoundOf(&object());
}

void Level040Tree::rotateDoor() {
    SceneObject* boards = door.get();
    if (!boards) return;
    tweenRotation(*boards, {0, 0, 1}, 0.1f);
    invoke(&Level040Tree::doorToStartPos, 0.1f);
}

void Level040Tree::doorToStartPos() {
    SceneObject* boards = door.get();
    if (!boards) return;
    tweenRotation(*boards, {0, 0, 0}, 0.1f);
    // Three blows break it. A fourth swing made before the third blow has landed must not
    // leave the door standing for good, so any count from three on breaks it, once.
    if (count >= kBlowsToBreak && doorStands()) breakDoor(*boards);
}

void Level040Tree::breakDoor(SceneObject& boards) {
    SceneObject* dust = smoke.get();
    if (!dust) return;
    dust->setActive(true);
    // The boarded door is drawn in several pieces: all of them go.
    for (Sprite* piece : boards.getAllInChildren<Sprite>()) piece->hide();
    level::openDoorAfter(game(), 2);
    tweenColor(*dust, {1, 1, 1, 0}, 3);
    if (auto* collider = object().get<Collider>()) collider->setColliderEnabled(false);
}

void Level040Tree::describe(TypeBuilder<Level040Tree>& t) {
    t.field("chain", &Level040Tree::chain).required()
        .field("door", &Level040Tree::door).required()
        .field("smoke", &Level040Tree::smoke).required();
    t.state("isEnabled", &Level040Tree::isEnabled)
        .state("count", &Level040Tree::count).state("isDragged", &Level040Tree::isDragged);
    t.method("playDoorAudio", &Level040Tree::playDoorAudio)
        .method("rotateDoor", &Level040Tree::rotateDoor)
        .method("doorToStartPos", &Level040Tree::doorToStartPos);
    t.message("OnTouchDown", &Level040Tree::OnTouchDown)
        .message("OnTouchDrag", &Level040Tree::OnTouchDrag)
        .message("OnTouchUp", &Level040Tree::OnTouchUp);
}

KH_COMPONENT(Level040Tree)

}  // namespace kh
