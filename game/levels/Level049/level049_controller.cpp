/*
 * Moves the ball, either by a tween for the first drop or frame by frame after a blow, and decides
 * what follows when it lands or hits the key. onStart books the drop; Level049ManBlow calls
 * onBallClick to turn it into a flight, and Level049Ball calls keyToBottom on contact with the
 * key. onUpdate watches the height in both phases and calls up the toolbox when the ball is lost.
 */
#include "game/levels/Level049/level049_controller.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/polygon_collider.h"
#include "engine/tween/tweens.h"
#include "game/inventory/entity.h"
#include "game/levels/level_kit.h"
#include "game/ui/settings.h"

namespace kh {

namespace {
constexpr float kGround = -2.2f;  // a ball below this has reached the ground
}  // namespace

void Level049Controller::onStart() {
    speedY = 1.5f;
    speedX = 1;
    invoke(&Level049Controller::ballToBottom, 2);
}

void Level049Controller::ballToBottom() {
    SceneObject* b = ball.get();
    if (!b) return;
    const Vec3 p = b->position();
    // The target lies below kGround, so the ball surely passes the height that onUpdate tests for
    // before the tween ends.
    tweenPosition(*b, {p.x, -2.5f, p.z}, 2);
    isStartToBottom = true;
}

void Level049Controller::onBallClick() {
    isStartToBottom = false;
    SceneObject* b = ball.get();
    if (!b) return;
    // The drop tween may still be running and must end here, because onUpdate sets the position
    // itself from now on.
    level::stopInPlace(*b);
    isBallClick = true;
    // The ball flies towards the other side of x = 0. At exactly 0 it goes right and falls from
    // the start.
    isBallToLeft = b->position().x > 0;
}

void Level049Controller::callUpToolbox() {
    Settings* settings = level::toolbox(game());
    if (!settings) return;
    // The gear's tap flips the flag and shows the menu; a menu the player has open stays open.
    if (!settings->isMenuShowing) settings->OnClick();
}

void Level049Controller::onUpdate() {
    SceneObject* b = ball.get();
    if (!b) return;
    const float t = game().clock().deltaTime();
    if (isBallClick) {
        Vec3 p = b->position();
        // The ball climbs until it crosses x = 0 and sinks after it, so the path is two straight
        // slopes. From x = 1.5 with speedX 1 and speedY 1.5 it needs 1.5 s to the middle and gains
        // 2.25 there; a blow farther out or a larger speedY gives a higher peak.
        const bool rising = isBallToLeft ? p.x > 0 : p.x < 0;
        p.x += (isBallToLeft ? -speedX : speedX) * t;
        p.y += (rising ? speedY : -speedY) * t;
        b->setPosition(p);
        if (b->position().y < kGround) {
            isBallClick = false;
            isBallToLeft = false;
            // Once the key has been knocked down the ball's landing no longer counts as a loss.
            if (!isKeyToBottom) callUpToolbox();
        }
    }
    if (isStartToBottom && b->position().y < kGround) {
        callUpToolbox();
        isStartToBottom = false;
    }
}

void Level049Controller::keyToBottom() {
    SceneObject* k = key.get();
    if (!k) return;
    k->setParent(&object());
    // With their colliders off the players take no more taps, so no new blow starts.
    for (ObjectRef* man : {&manLeft, &manRight}) {
        SceneObject* player = man->get();
        if (!player) continue;
        if (auto* outline = player->get<PolygonCollider>()) outline->setColliderEnabled(false);
        else logError("Level049Controller: no PolygonCollider on " + player->path());
    }
    isKeyToBottom = true;

    tweenPosition(*k, {isBallToLeft ? -1.7f : 1.7f, -1.3f, k->position().z}, 2);
    tweenRotation(*k, {0, 0, 20}, 2);
    // The key can be picked up only when its 2 s fall is over; its sound plays at that moment.
    invoke(&Level049Controller::enableKeyPickUp, 2);
}

void Level049Controller::enableKeyPickUp() {
    SceneObject* k = key.get();
    if (!k) return;
    if (auto* item = k->get<Entity>()) item->clickToPickUpTurnOn();
    else logError("Level049Controller: key is no item");
    playSoundOf(k);
}

void Level049Controller::openDoor() { level::openDoor(*this, doorlock.get(), &object()); }

void Level049Controller::describe(TypeBuilder<Level049Controller>& t) {
    t.field("ball", &Level049Controller::ball).required()
        .field("manLeft", &Level049Controller::manLeft).required()
        .field("manRight", &Level049Controller::manRight).required()
        .field("key", &Level049Controller::key).required()
        .field("doorlock", &Level049Controller::doorlock).required();
    t.state("speedY", &Level049Controller::speedY)
        .state("speedX", &Level049Controller::speedX)
        .state("isBallClick", &Level049Controller::isBallClick)
        .state("isKeyToBottom", &Level049Controller::isKeyToBottom);
    t.method("keyToBottom", &Level049Controller::keyToBottom)
        .method("onBallClick", &Level049Controller::onBallClick)
        .method("ballToBottom", &Level049Controller::ballToBottom)
        .method("enableKeyPickUp", &Level049Controller::enableKeyPickUp)
        .method("openDoor", &Level049Controller::openDoor);
}

KH_COMPONENT(Level049Controller)

}  // namespace kh
