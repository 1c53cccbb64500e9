#include "game/levels/Level047/level047_uzel.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/box_collider.h"
#include "engine/tween/tweens.h"
#include "game/levels/Level047/level047_controller.h"

namespace kh {

namespace {
constexpr float kLift = 0.75f;       // one knot undone lifts the plank this much
constexpr float kHighEnough = 1.2f;  // a plank already above this opens the way
}  // namespace

void Level047Uzel::OnTouchDown(Vec2 screenPos) { touchDownPos = screenPos; }

void Level047Uzel::OnTouchDrag(Vec2 screenPos) {
    if (isSwiped || screenPos.y >= touchDownPos.y) return;
    SceneObject* plank = desk.get();
    if (!plank) return;
    // While the plank is still rising from the other knot its height is not yet what it will
    // be: the knot holds until it has settled (a swipe then would leave the door shut for good).
    if (TweenSystem::of(game()).isTweening(*plank, TweenKind::Position)) return;

    playSoundOf(&object());
    tweenPosition(object(), dragAreaTo, 0.5f);

    const Vec3 p = plank->position();
    tweenPosition(*plank, {p.x, p.y + kLift, p.z}, 0.5f);
    if (plank->position().y > kHighEnough) {
        SceneObject* items = game().find("Items");
        auto* controller = items ? items->get<Level047Controller>() : nullptr;
        if (controller) controller->open();
        else logError("Level047Uzel: no Level047Controller on \"Items\"");
    }

    if (auto* box = object().get<BoxCollider>()) box->setColliderEnabled(false);
    else logError("Level047Uzel: no BoxCollider on " + object().path());
    isSwiped = true;
}

void Level047Uzel::describe(TypeBuilder<Level047Uzel>& t) {
    t.field("desk", &Level047Uzel::desk).required().field("dragAreaTo", &Level047Uzel::dragAreaTo);
    t.state("isSwiped", &Level047Uzel::isSwiped);
    t.message("OnTouchDown", &Level047Uzel::OnTouchDown).message("OnTouchDrag", &Level047Uzel::OnTouchDrag);
}

KH_COMPONENT(Level047Uzel)

}  // namespace kh
