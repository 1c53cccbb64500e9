/*
 * Drives the mower over the lawn in three timed passes after a swipe to the right. The smoke
 * object doubles as the sign that the engine runs: Level061Ruchka activates the smoke, and
 * OnTouchUp ignores swipes until it is active. OnTouchUp, step2, step3 and stopEngineAudio book
 * one another in that order. Counted from the swipe, they run at 0, 2.2, 5.4 and 8.4 s.
 */
#include "game/levels/Level061/level061_kosilka.h"

#include "engine/physics/box_collider.h"
#include "engine/render/sprite.h"
#include "engine/tween/tweens.h"
#include "game/inventory/entity.h"

namespace kh {

namespace {
constexpr float kSwipePixels = 40;  // the last drag point this far right of the touch-down
constexpr float kDriveDrop = 0.2f;  // each pass runs a little lower on the lawn
}  // namespace

void Level061Kosilka::OnTouchDown(Vec2 screenPos) { touchDownPos = screenPos; }

void Level061Kosilka::OnTouchDrag(Vec2 screenPos) { touchDragPos = screenPos; }

void Level061Kosilka::OnTouchUp(Vec2) {
    // A drag from x = 100 to 141 gives -41 and starts the mower; one to 140 gives -40 and does
    // not.
    if (!smoke->activeSelf() || !(touchDownPos.x - touchDragPos.x < -kSwipePixels)) return;
    Vec3 p = object().position();
    tweenPosition(object(), {4, p.y - kDriveDrop, -1}, 2);

    // A fresh collider, the size of the mower's picture.
    if (auto* old = object().get<BoxCollider>()) object().removeComponent(old);
    auto* box = object().add<BoxCollider>();
    if (auto* sprite = object().get<Sprite>()) box->setSize(sprite->size);
    invoke(&Level061Kosilka::step2, 2.2f);
}

// Called 0.2 s after the first pass ends, so the position read here is the final one and the drops
// add up: from y = 0 the three passes end at -0.2, -0.4 and -0.6.
void Level061Kosilka::step2() {
    if (auto* box = object().get<BoxCollider>()) {
        box->setSize({1.25f, 0.5f});
        box->setOffset({0.63f, -0.35f});
    }
    Vec3 p = object().position();
    tweenPosition(object(), {-4, p.y - kDriveDrop, p.z}, 3);
    object().setLocalScale({-1, 1, 1});
    invoke(&Level061Kosilka::step3, 3.2f);
    // The tufts' colliders are switched on for the way back, the pass that does the mowing.
    for (auto& ref : arrTrava)
        if (SceneObject* tuft = ref.get())
            if (auto* box = tuft->get<BoxCollider>()) box->setColliderEnabled(true);
}

void Level061Kosilka::step3() {
    Vec3 p = object().position();
    tweenPosition(object(), {4, p.y - kDriveDrop, p.z}, 3);
    object().setLocalScale({1, 1, 1});
    // As long as the pass itself, so the sound starts to fade when the mower reaches the right
    // side.
    invoke(&Level061Kosilka::stopEngineAudio, 3);
}

void Level061Kosilka::stopEngineAudio() {
    tweenVolume(*rope.get(), 0, 1);
    if (auto* item = key->get<Entity>())
        item->clickToPickUpTurnOn();
    else
        logError("Level061Kosilka: the key has no Entity");
}

void Level061Kosilka::OnTriggerEnter(SceneObject* other) {
    if (other && other->name().find("trava") != std::string::npos) tweenScale(*other, {0, 0, 0}, 0.2f);
}

void Level061Kosilka::describe(TypeBuilder<Level061Kosilka>& t) {
    t.field("arrTrava", &Level061Kosilka::arrTrava).required()
        .field("rope", &Level061Kosilka::rope).required()
        .field("smoke", &Level061Kosilka::smoke).required()
        .field("key", &Level061Kosilka::key).required();
    t.message("OnTouchDown", &Level061Kosilka::OnTouchDown)
        .message("OnTouchDrag", &Level061Kosilka::OnTouchDrag)
        .message("OnTouchUp", &Level061Kosilka::OnTouchUp)
        .message("OnTriggerEnter", &Level061Kosilka::OnTriggerEnter);
    t.method("step2", &Level061Kosilka::step2)
        .method("step3", &Level061Kosilka::step3)
        .method("stopEngineAudio", &Level061Kosilka::stopEngineAudio);
}

KH_COMPONENT(Level061Kosilka)

}  // namespace kh
