/*
 * Turns touch and trigger messages into a tile's state. Entering an empty plate records it in
 * collisedObj; letting go then settles the tile there and claims the plate, or sends the tile back
 * to startPos. The plate's isEmpty is shared between tiles: it turns false when a tile is let go
 * on the plate and true again when that tile leaves. The controller reads isCollised when it adds
 * up the plates.
 */
#include "game/levels/Level094/level094_numbers.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/box_collider.h"
#include "engine/render/drawable.h"
#include "engine/tween/tweens.h"
#include "game/levels/Level094/level094_controller.h"
#include "game/levels/Level094/level094_plashka.h"

namespace kh {

namespace {
constexpr float kFront = -1;  // the z of a tile let go: in front of the board and its plates
constexpr float kSettleSeconds = 0.1f;
constexpr float kHomeSeconds = 0.5f;
constexpr float kCheckDelay = 0.3f;

Level094Plashka* plateOf(SceneObject* plate) { return plate ? plate->get<Level094Plashka>() : nullptr; }
}  // namespace

void Level094Numbers::onStart() {
    startPos = object().position();
    controller = game().findComponent<Level094Controller>(true);
    if (!controller) logError("Level094Numbers: the scene has no Level094Controller");
}

bool Level094Numbers::isPlate(const SceneObject* other) const {
    return other && other->name().find("plashka") != std::string::npos;
}

// Negating both x and y gives a half turn, not a mirror image. A negative x is what isTurned and
// the controller's valueOf take as turned over.
void Level094Numbers::turnOver() {
    Vec3 s = object().localScale();
    object().setLocalScale({-s.x, -s.y, s.z});
}

void Level094Numbers::setDrawingOrder(int order) {
    for (Drawable* d : object().getAllInChildren<Drawable>(true)) d->setSortingOrder(order);
}

void Level094Numbers::OnTouchDown(Vec2) {
    // With no plate recorded the tile is not turned. On one, a scale of (1, 1) becomes (-1, -1)
    // and the tile counts 6 instead of 9.
    if (object().name() == "6" && isCollised) turnOver();
    setDrawingOrder(1);
    playClickAudio();
}

void Level094Numbers::OnTriggerEnter(SceneObject* other) {
    if (!isPlate(other)) return;
    Level094Plashka* plate = plateOf(other);
    // A claimed plate is not recorded, so a tile held over that plate alone goes home when let go.
    if (!plate || !plate->isEmpty) return;
    isCollised = true;
    collisedObj = ObjectRef(other);
}

void Level094Numbers::OnTriggerExit(SceneObject* other) {
    if (!isPlate(other) || !isCollised) return;
    // Only leaving the plate it is over frees it: passing over the edge of a neighbour must not
    // empty a plate another tile sits on.
    if (other != collisedObj.get()) return;
    // The solved board turns its tiles' colliders off; they stay on their plates as they are.
    if (auto* box = object().get<BoxCollider>(); box && !box->colliderEnabled()) return;
    isCollised = false;
    if (Level094Plashka* plate = plateOf(other)) plate->isEmpty = true;
    collisedObj = ObjectRef();
    // The 6 leaves its plate the right way up, so it counts 9 on the next one until touched there.
    if (object().name() == "6" && isTurned()) turnOver();
}

void Level094Numbers::OnTouchUp(Vec2) {
    setDrawingOrder(0);
    Vec3 p = object().position();
    object().setPosition({p.x, p.y, kFront});
    if (SceneObject* target = collisedObj.get(); isCollised && target) {
        Vec3 plate = target->position();
        tweenPosition(object(), {plate.x, plate.y, kFront}, kSettleSeconds);
        // Claimed on letting go, not on entering, so a tile merely dragged across a plate leaves
        // it free.
        if (Level094Plashka* onPlate = plateOf(target)) onPlate->isEmpty = false;
        // At 0.3 s the 0.1 s settling tween is over, so a solved board takes the tile at its
        // resting place. A touch on a tile already on its plate comes through here too, which gets
        // a turned 6 counted anew.
        invoke(&Level094Numbers::checkFinish, kCheckDelay);
        invoke(&Level094Numbers::playClickAudio, kSettleSeconds);
    } else {
        tweenPosition(object(), startPos, kHomeSeconds);
        invoke(&Level094Numbers::playClickAudio, kHomeSeconds);
    }
}

void Level094Numbers::checkFinish() {
    if (controller) controller->checkFinish();
}

void Level094Numbers::playClickAudio() {
    if (!controller) return;
    if (AudioSource* click = controller->clickAudio.get()) click->play();
}

void Level094Numbers::describe(TypeBuilder<Level094Numbers>& t) {
    t.state("isCollised", &Level094Numbers::isCollised);
    t.method("checkFinish", &Level094Numbers::checkFinish).method("playClickAudio", &Level094Numbers::playClickAudio);
    t.message("OnTouchDown", &Level094Numbers::OnTouchDown)
        .message("OnTouchUp", &Level094Numbers::OnTouchUp)
        .message("OnTriggerEnter", &Level094Numbers::OnTriggerEnter)
        .message("OnTriggerExit", &Level094Numbers::OnTriggerExit);
}

KH_COMPONENT(Level094Numbers)

}  // namespace kh
