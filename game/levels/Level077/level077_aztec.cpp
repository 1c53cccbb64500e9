/*
 * Turns swipes into poses and trigger contacts into outcomes. A swipe changes the picture, refits
 * the box collider to it and schedules showNormalState, which undoes the pose after 1.2 seconds.
 * OnTriggerEnter sorts contacts by object name: a hammer head slides him off, while the key is
 * dropped and sends him away through hideActec. isKeyToBottom ties the two paths together: once it
 * is set, standing up no longer restores his collider or the hammers' heads.
 */
#include "game/levels/Level077/level077_aztec.h"

#include <cmath>

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/box_collider.h"
#include "engine/render/sprite.h"
#include "engine/tween/tweens.h"
#include "game/inventory/entity.h"
#include "game/levels/level_kit.h"

namespace kh {

void Level077Aztec::OnTouchDown(Vec2 screenPos) { touchDownPos = screenPos; }

// The swipe is measured as start minus current, so a swipe right gives a negative dx. From (100,
// 200) to (150, 190), dx is -50 and dy is 10: the sideways move is larger and beyond 30 pixels, so
// he jumps. Equal distances go to the downward branch, and a swipe left does nothing.
void Level077Aztec::OnTouchDrag(Vec2 screenPos) {
    float dx = touchDownPos.x - screenPos.x;
    float dy = touchDownPos.y - screenPos.y;  // screen y grows upwards: dy > 0 is downwards
    if (std::fabs(dx) > std::fabs(dy)) {
        if (dx < -kSwipePixels) {
            setAnimationEnabled(true);
            if (auto* animator = object().get<Animator>()) animator->setTrigger("up");
            showPicture(2);
            invoke(&Level077Aztec::showNormalState, kPoseSeconds);
        }
    } else if (dy > kSwipePixels && !isDragged) {
        // Drag messages may keep coming after the threshold is passed; the flag keeps them from
        // starting the duck again before he stands.
        isDragged = true;
        showPicture(1);
        invoke(&Level077Aztec::showNormalState, kPoseSeconds);
        setHammersActive(false);
    }
}

void Level077Aztec::showNormalState() {
    isDragged = false;
    if (auto* sprite = object().get<Sprite>(); sprite && !arrSprAztec.empty()) sprite->picture = arrSprAztec[0];
    // The collider is rebuilt to fit the standing picture. With the key down none is put back, so
    // he leaves without one for the hammers to strike.
    removeBoxCollider();
    if (!isKeyToBottom) {
        addBoxCollider();
        setHammersActive(true);
    }
}

void Level077Aztec::OnTriggerEnter(SceneObject* other) {
    if (!other) return;
    const std::string& name = other->name();
    if (name == "molotLeftCollider") {
        setBoxColliderEnabled(false);
        playSoundOf(&object());
        setAnimationEnabled(false);
        Vec3 p = object().position();
        tweenPosition(object(), {-4, p.y, p.z}, 0.5f);
    } else if (name == "molotRightCollider") {
        // This hit drops him by 4 units on the line x = 0, whereas the left head pushes him off
        // sideways at his own height.
        setBoxColliderEnabled(false);
        setAnimationEnabled(true);
        if (auto* animator = object().get<Animator>()) animator->setTrigger("down");
        playSoundOf(&object());
        Vec3 p = object().position();
        tweenPosition(object(), {0, p.y - 4, p.z}, 0.5f);
    } else if (name == "key") {
        if (auto* item = other->get<Entity>())
            item->clickToPickUpTurnOn();
        else
            logError("Level077Aztec: the key has no Entity");
        isKeyToBottom = true;
        Vec3 k = other->position();
        tweenPosition(*other, {1.57f, -1, k.z}, 1);
        tweenRotation(*other, {1, 1, 1}, 1);
        invoke(&Level077Aztec::hideActec, 1.2f);
    }
}

void Level077Aztec::hideActec() {
    setAnimationEnabled(false);
    Vec3 p = object().position();
    tweenPosition(object(), {4, p.y, p.z}, 0.5f);
}

void Level077Aztec::openDoor() { level::openDoor(*this, doorlock.get(), toolboxAudio.get()); }

void Level077Aztec::showPicture(int index) {
    // A missing picture leaves the sprite and collider as they are; the jump's picture 2 needs at
    // least three entries.
    if (index >= static_cast<int>(arrSprAztec.size())) {
        logError("Level077Aztec: arrSprAztec has no picture " + std::to_string(index));
        return;
    }
    if (auto* sprite = object().get<Sprite>()) sprite->picture = arrSprAztec[index];
    removeBoxCollider();
    addBoxCollider();
}

void Level077Aztec::removeBoxCollider() {
    if (auto* box = object().get<BoxCollider>()) object().removeComponent(box);
}

void Level077Aztec::addBoxCollider() {
    auto* sprite = object().get<Sprite>();
    auto* box = object().add<BoxCollider>();
    if (!sprite) return;
    // The collider's size is taken before the object's scale.
    Vec2 drawn = sprite->drawnSize();
    Vec3 s = object().lossyScale();
    // Drawn 3 units wide at scale 0.5, the box gets width 6, which the scale brings back to 3. The
    // absolute value keeps a mirrored object's size positive, and a zero scale skips the division.
    box->setSize({s.x != 0 ? drawn.x / std::fabs(s.x) : drawn.x, s.y != 0 ? drawn.y / std::fabs(s.y) : drawn.y});
}

void Level077Aztec::setHammersActive(bool on) {
    if (SceneObject* left = leftMolotCollider.get()) left->setActive(on);
    if (SceneObject* right = rightMolotCollider.get()) right->setActive(on);
}

void Level077Aztec::setAnimationEnabled(bool on) {
    if (auto* animator = object().get<Animator>()) animator->setEnabled(on);
}

void Level077Aztec::setBoxColliderEnabled(bool on) {
    if (auto* box = object().get<BoxCollider>()) box->setColliderEnabled(on);
}

void Level077Aztec::describe(TypeBuilder<Level077Aztec>& t) {
    t.field("arrSprAztec", &Level077Aztec::arrSprAztec).required()
        .field("leftMolotCollider", &Level077Aztec::leftMolotCollider).required()
        .field("rightMolotCollider", &Level077Aztec::rightMolotCollider).required()
        .field("toolboxAudio", &Level077Aztec::toolboxAudio).required()
        .field("doorlock", &Level077Aztec::doorlock).required();
    t.state("isDragged", &Level077Aztec::isDragged).state("isKeyToBottom", &Level077Aztec::isKeyToBottom);
    t.method("showNormalState", &Level077Aztec::showNormalState)
        .method("hideActec", &Level077Aztec::hideActec)
        .method("openDoor", &Level077Aztec::openDoor);
    t.message("OnTouchDown", &Level077Aztec::OnTouchDown)
        .message("OnTouchDrag", &Level077Aztec::OnTouchDrag)
        .message("OnTriggerEnter", &Level077Aztec::OnTriggerEnter);
}

KH_COMPONENT(Level077Aztec)

}  // namespace kh
