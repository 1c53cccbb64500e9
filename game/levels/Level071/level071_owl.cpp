/*
 * Carries a drag from touch to swap and tells the perches which owl has entered them. While held,
 * the owl notes the owl it meets; on release it trades places with it or flies back. The perches
 * get their numbers in OnTriggerEnter, and the delayed checkFinish has the controller add them up.
 */
#include "game/levels/Level071/level071_owl.h"

#include "engine/tween/tweens.h"
#include "game/levels/Level071/level071_collider.h"
#include "game/levels/Level071/level071_controller.h"

namespace kh {

namespace {
bool named(const SceneObject* o, const char* part) { return o && o->name().find(part) != std::string::npos; }
}  // namespace

void Level071Owl::onCreate() { invoke(&Level071Owl::startPosition, 1); }

void Level071Owl::onStart() {
    controller = game().findComponent<Level071Controller>(true);
    if (!controller) logError("Level071Owl: the scene has no Level071Controller");
}

int Level071Owl::number() const {
    // Index 4 is read only after the length test: "owl_3" gives '3' - '0', which is 3. Just one
    // digit counts, so "owl_12" would give 1.
    const std::string& name = object().name();
    if (name.size() < 5 || name[4] < '0' || name[4] > '9') return 0;
    return name[4] - '0';
}

void Level071Owl::startPosition() { startPos = object().localPosition(); }

void Level071Owl::OnTouchDown(Vec2) {
    // The flag comes first, because setOwnSmallColliderSize skips the owl that has it set.
    isTouchDown = true;
    startPos = object().localPosition();
    if (Level071Controller* c = controller.get()) c->setOwnSmallColliderSize();
}

void Level071Owl::OnTriggerEnter(SceneObject* other) {
    if (named(other, "owl") && isTouchDown) {
        isCollised = true;
        collisedObj = other;
    }
    // Held or not, an owl gives its number to the perch it enters, so both owls of a swap can
    // report.
    if (named(other, "col")) {
        if (auto* perch = other->get<Level071Collider>()) perch->own = number();
        else logError("Level071Owl: " + other->path() + " has no Level071Collider");
    }
}

void Level071Owl::OnTriggerExit(SceneObject* other) {
    if (named(other, "owl")) isCollised = false;
}

void Level071Owl::OnTouchUp(Vec2) {
    if (!isTouchDown) return;
    SceneObject* other = collisedObj.get();
    if (isCollised && other) {
        tweenPosition(object(), other->localPosition(), 0.2f);
        // startPos still holds the place the held owl left, so it must go to the other owl before
        // the next line overwrites it. Trading local positions relies on both owls having the same
        // parent space.
        tweenPosition(*other, startPos, 0.5f);
        startPos = other->localPosition();
        isCollised = false;
    } else {
        tweenPosition(object(), startPos, 0.2f);
    }
    isTouchDown = false;
    if (Level071Controller* c = controller.get()) c->disableColliders();
    invoke(&Level071Owl::enableCollider, 0.4f);
    // The longer tween lasts 0.5 seconds and the colliders return at 0.4, so the sums are taken
    // after both.
    invoke(&Level071Owl::checkFinish, 0.6f);
}

void Level071Owl::enableCollider() {
    if (Level071Controller* c = controller.get()) {
        c->enableColliders();
        c->setOwnNormalColliderSize();
    }
}

void Level071Owl::checkFinish() {
    if (Level071Controller* c = controller.get()) c->checkFinish();
}

void Level071Owl::describe(TypeBuilder<Level071Owl>& t) {
    t.state("isTouchDown", &Level071Owl::isTouchDown).state("startPos", &Level071Owl::startPos);
    t.method("startPosition", &Level071Owl::startPosition)
        .method("enableCollider", &Level071Owl::enableCollider)
        .method("checkFinish", &Level071Owl::checkFinish);
    t.message("OnTouchDown", &Level071Owl::OnTouchDown)
        .message("OnTouchUp", &Level071Owl::OnTouchUp)
        .message("OnTriggerEnter", &Level071Owl::OnTriggerEnter)
        .message("OnTriggerExit", &Level071Owl::OnTriggerExit);
}

KH_COMPONENT(Level071Owl)

}  // namespace kh
