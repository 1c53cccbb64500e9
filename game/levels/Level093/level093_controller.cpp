/*
 * Toggles the board between its starting place and an enlarged one, tweening scale and position
 * together. onStart saves the values that deskBack returns to, so it has to run before the first
 * tap or the lock's call. isScaled decides which way a tap goes and whether the opened lock has to
 * bring the board back.
 */
#include "game/levels/Level093/level093_controller.h"

#include "engine/physics/box_collider.h"
#include "engine/render/sprite.h"
#include "engine/tween/tweens.h"

namespace kh {

namespace {
constexpr float kZoomSeconds = 0.5f;
constexpr Vec3 kZoomScale{1.7f, 1.7f, 1};
constexpr Vec3 kZoomPos{0, 1, -4};
}  // namespace

void Level093Controller::onStart() {
    startScale = desk.get()->lossyScale();
    startPos = desk.get()->localPosition();
}

void Level093Controller::deskBack() {
    tweenScale(*desk.get(), startScale, kZoomSeconds);
    tweenPosition(*desk.get(), startPos, kZoomSeconds);
}

void Level093Controller::scaleDesk() {
    SceneObject& board = *desk.get();
    auto* sprite = board.get<Sprite>();
    if (isScaled) {
        deskBack();
        if (sprite) sprite->setSortingOrder(0);
    } else {
        tweenScale(board, kZoomScale, kZoomSeconds);
        tweenPosition(board, kZoomPos, kZoomSeconds);
        if (sprite) sprite->setSortingOrder(1);
    }
    // Flipped when the tweens start, not when they end, so a second tap within the half second
    // already sends the board the other way.
    isScaled = !isScaled;
}

void Level093Controller::onOpenDoor() {
    if (isScaled) deskBack();
    if (auto* box = desk.get()->get<BoxCollider>())
        box->setColliderEnabled(false);
    else
        logError("Level093Controller: desk has no BoxCollider");
}

void Level093Controller::describe(TypeBuilder<Level093Controller>& t) {
    t.field("desk", &Level093Controller::desk).required();
    t.state("isScaled", &Level093Controller::isScaled);
    t.method("scaleDesk", &Level093Controller::scaleDesk).method("onOpenDoor", &Level093Controller::onOpenDoor);
}

KH_COMPONENT(Level093Controller)

}  // namespace kh
