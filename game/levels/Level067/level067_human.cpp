/*
 * Lets a hero be dragged and swapped with another. Touching down notes the home position and makes
 * this hero the only active one, trigger contacts while dragging record a partner, and letting go
 * either swaps the two places or sends the hero home. Colliders stay off while the tweens run, and
 * afterwards the moved heroes update isSuccessPos, which the controller counts when the lever is
 * pulled.
 */
#include "game/levels/Level067/level067_human.h"

#include "engine/audio/audio_source.h"
#include "engine/input/screen_mapping.h"
#include "engine/tween/tweens.h"
#include "game/levels/Level067/level067_controller.h"

namespace kh {

namespace {
// The three places by x: left, centre and right. Each hero's own place, matching the colour of
// the lamp over it: the green hero on the left, the blue one in the centre, the red one on the right.
enum class Place { Left, Centre, Right, None };

Place placeAt(float x) {
    if (x > 1) return Place::Right;
    if (x < -1) return Place::Left;
    // The centre counts only at exactly 0, so the middle place must sit there; x = 0.5 gives None.
    if (x == 0) return Place::Centre;
    return Place::None;
}

Place ownPlace(const std::string& name) {
    if (name == "human1") return Place::Right;
    if (name == "human2") return Place::Left;
    if (name == "human3") return Place::Centre;
    return Place::None;
}
}  // namespace

void Level067Human::onStart() {
    isActive = true;
    SceneObject* items = game().find("Items");
    // The controller is looked up on the object named "Items"; without it dragging still works,
    // but the calls to it are skipped.
    Level067Controller* c = items ? items->get<Level067Controller>() : nullptr;
    if (!c) logError("Level067Human: no Level067Controller on \"Items\" for " + object().path());
    controller = CompRef<Level067Controller>(c);
}

Vec3 Level067Human::worldPointOf(Vec2 screenPos) const {
    const Vec3 w = screenMappingOf(game()).screenToWorld(screenPos);
    return {w.x, w.y, 0};
}

void Level067Human::OnTouchDown(Vec2 screenPos) {
    previousPos = object().position();
    // Keeps the grip point and the depth. A hero at x = 3 touched at 3.2 stores -0.2, so a finger
    // at 1.2 puts it at 1.
    touchDragStartPos = previousPos - worldPointOf(screenPos);
    playSoundOf(&object());
    if (Level067Controller* c = controller.get()) c->disableColliders(object().name());
}

void Level067Human::OnTouchDrag(Vec2 screenPos) {
    if (!isActive) return;
    object().setPosition(worldPointOf(screenPos) + touchDragStartPos);
}

void Level067Human::OnTriggerEnter(SceneObject* other) {
    // Heroes not being held ignore the contact, so only the dragged one records a partner. A later
    // contact replaces an earlier one.
    if (!other || other->name().find("human") == std::string::npos || !isActive) return;
    isCollised = true;
    collisedObj = ObjectRef(other);
}

void Level067Human::OnTriggerExit(SceneObject* other) {
    // Only while held over that hero: once let go, the swap under way keeps its partner.
    if (!isCollised || !other || other != collisedObj.get()) return;
    isCollised = false;
}

void Level067Human::OnTouchUp(Vec2) {
    if (Level067Controller* c = controller.get()) c->enableColliders(false);
    // Slightly longer than the 0.5 s tweens, so no hero can be picked up halfway and take a point
    // on the way for its home.
    invoke(&Level067Human::enableCollider, 0.6f);
    SceneObject* other = collisedObj.get();
    if (isCollised && other) {
        const Vec3 theirs = other->position();
        tweenPosition(*other, previousPos, 0.5f);
        tweenPosition(object(), theirs, 0.5f);
        // Only the flag is cleared; collisedObj must last until checkStatusColObj reads it 0.6 s
        // later.
        isCollised = false;
        // Judged once both have landed, since placeAt goes by the actual position. If human1 goes
        // from x = -2 to 2 and human2 the other way, both then stand right.
        invoke(&Level067Human::checkStatus, 0.6f);
        invoke(&Level067Human::checkStatusColObj, 0.6f);
    } else {
        isCollised = false;
        tweenPosition(object(), previousPos, 0.5f);
    }
}

void Level067Human::enableCollider() {
    if (Level067Controller* c = controller.get()) c->enableColliders(true);
}

void Level067Human::checkStatus() {
    isSuccessPos = false;
    const Place own = ownPlace(object().name());
    // Without the None test, a hero with an unknown name would pass at any x between the places,
    // None matching None.
    if (own != Place::None && placeAt(object().position().x) == own) isSuccessPos = true;
}

void Level067Human::checkStatusColObj() {
    SceneObject* other = collisedObj.get();
    if (auto* human = other ? other->get<Level067Human>() : nullptr) human->checkStatus();
}

void Level067Human::describe(TypeBuilder<Level067Human>& t) {
    t.message("OnTouchDown", &Level067Human::OnTouchDown)
        .message("OnTouchDrag", &Level067Human::OnTouchDrag)
        .message("OnTouchUp", &Level067Human::OnTouchUp)
        .message("OnTriggerEnter", &Level067Human::OnTriggerEnter)
        .message("OnTriggerExit", &Level067Human::OnTriggerExit);
    t.method("enableCollider", &Level067Human::enableCollider)
        .method("checkStatus", &Level067Human::checkStatus)
        .method("checkStatusColObj", &Level067Human::checkStatusColObj);
    t.state("isSuccessPos", &Level067Human::isSuccessPos).state("isActive", &Level067Human::isActive);
}

KH_COMPONENT(Level067Human)

}  // namespace kh
