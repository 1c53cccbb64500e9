#include "game/levels/Level031/level031_koster.h"

#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/physics/box_collider.h"
#include "engine/tween/tweens.h"

namespace kh {

namespace {
constexpr float kSwipePixels = 10;      // a smaller sideways move is not a swipe
constexpr float kWiden = 0.1f;          // one rake: this much wider...
constexpr float kFlatten = 0.15f;       // ...and this much lower
constexpr float kRakedOutWidth = 1.3f;  // the world scale x at which the key shows
}  // namespace

void Level031Koster::OnTouchDown(Vec2 screenPos) {
    touchDownX = screenPos.x;
    isTouch = true;
}

void Level031Koster::OnTouchDrag(Vec2 screenPos) {
    if (std::fabs(touchDownX - screenPos.x) > kSwipePixels) isDragged = true;
    if (isDragged && isTouch) {
        const Vec3 scale = object().lossyScale();
        tweenScale(object(), {scale.x + kWiden, scale.y - kFlatten, 1}, 0.3f);
        isDragged = false;
        if (swipeAudio)
            playSoundOf(swipeAudio.get());
        // One rake per touch: the finger must come up before the next.
        isTouch = false;
    }
    if (object().lossyScale().x >= kRakedOutWidth) {
        SceneObject* hidden = key.get();
        if (!hidden) return;
        hidden->setActive(true);
        if (auto* box = object().get<BoxCollider>()) box->setColliderEnabled(false);
    }
}

void Level031Koster::OnTouchUp(Vec2) {
    isDragged = false;
    isTouch = false;
}

void Level031Koster::describe(TypeBuilder<Level031Koster>& t) {
    t.field("key", &Level031Koster::key).required().field("swipeAudio", &Level031Koster::swipeAudio).required();
    t.message("OnTouchDown", &Level031Koster::OnTouchDown)
        .message("OnTouchDrag", &Level031Koster::OnTouchDrag)
        .message("OnTouchUp", &Level031Koster::OnTouchUp);
}

KH_COMPONENT(Level031Koster)

}  // namespace kh
