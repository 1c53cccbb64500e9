/*
 * Turns the first hit into a fall, and the end of the fall into an open door. The hit hides the
 * hole, swaps the picture and closes the outline at once, and openDoor is invoked for the moment
 * the fall ends. Without a controller he still falls, but no door opens.
 */
#include "game/levels/Level001/level001_sherife.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/polygon_collider.h"
#include "engine/render/sprite.h"
#include "engine/tween/tweens.h"
#include "game/levels/Level001/level001_controller.h"

namespace kh {

namespace {
constexpr float kFallDepth = 0.7f;
constexpr float kFallSeconds = 0.5f;
}  // namespace

void Level001Sherife::onStart() {
    controller = game().findComponent<Level001Controller>();
    if (!controller) logLine("Level001Sherife: no Level001Controller in the scene");
}

void Level001Sherife::OnTriggerEnter(SceneObject* other) {
    // This is the name of the clones the controller's fire2 makes, so the template object has to
    // keep the name "hole" for shots to count.
    if (!other || other->name() != "hole(Clone)") return;
    other->setActive(false);
    if (auto* sprite = object().get<Sprite>()) sprite->picture = sprSherife;
    // Down once: no second hole can hit him while he falls.
    if (auto* outline = object().get<PolygonCollider>()) outline->setColliderEnabled(false);
    playSoundOf(&object());
    const Vec3 at = object().position();
    tweenPosition(object(), {at.x, at.y - kFallDepth, at.z}, kFallSeconds);
    invoke(&Level001Sherife::openDoor, kFallSeconds);
}

void Level001Sherife::openDoor() {
    if (Level001Controller* c = controller.get()) c->openDoor();
}

void Level001Sherife::describe(TypeBuilder<Level001Sherife>& t) {
    t.field("sprSherife", &Level001Sherife::sprSherife);
    t.method("openDoor", &Level001Sherife::openDoor);
    t.message("OnTriggerEnter", &Level001Sherife::OnTriggerEnter);
}

KH_COMPONENT(Level001Sherife)

}  // namespace kh
