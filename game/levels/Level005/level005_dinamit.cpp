#include "game/levels/Level005/level005_dinamit.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/polygon_collider.h"
#include "engine/tween/tweens.h"
#include "game/levels/Level005/level005_controller.h"
#include "game/levels/level_kit.h"

namespace kh {

namespace {
constexpr float kFuseSeconds = 2.0f;  // how long it must touch the cigarette
}  // namespace

void Level005Dinamit::onStart() {
    controller = CompRef<Level005Controller>(game().findComponent<Level005Controller>(true));
}

void Level005Dinamit::onUpdate() {
    if (!colliseWithSigaret) return;
    colliseTime += game().clock().deltaTime();
    if (colliseTime > kFuseSeconds && !isBombFire) {
        if (SceneObject* fuse = level::childOf(&object(), "boom_2")) fuse->setActive(true);
        playSoundOf(&object());
        colliseWithSigaret = false;
        isBombFire = true;
    }
}

void Level005Dinamit::OnTriggerEnter(SceneObject* other) {
    if (!other) return;
    if (other->name() == "siga") colliseWithSigaret = true;
    // The spot stays in place until the burning stick is really left on it: a stick dropped
    // there unlit must still find it next time.
    if (other->name() == "bombCollider") isBombToPos = true;
}

void Level005Dinamit::OnTriggerExit(SceneObject* other) {
    if (!other) return;
    if (other->name() == "siga") {
        // Taken away too early: the fuse time starts over.
        colliseWithSigaret = false;
        colliseTime = 0;
    }
    if (other->name() == "bombCollider") isBombToPos = false;
}

void Level005Dinamit::OnTouchDown(Vec2) {
    if (!touchable()) return;
    level::stopInPlace(object());
}

void Level005Dinamit::OnTouchUp(Vec2) {
    if (!touchable()) return;
    if (!(isBombFire && isBombToPos)) {
        level::backHome(object(), startPos, 0.5f);
        return;
    }
    SceneObject* spot = bombCollider.get();
    if (!spot) return;
    const Vec3 at = spot->position();
    spot->setActive(false);
    // Set down for good: it can no longer be picked up and carried off before the blast.
    if (auto* box = object().get<BoxCollider>()) box->setColliderEnabled(false);
    tweenPosition(object(), {at.x, at.y, object().position().z}, 0.1f);
    invoke(&Level005Dinamit::vzriv, 1);
}

void Level005Dinamit::vzriv() {
    if (SceneObject* blast = boom.get()) blast->setActive(true);
    if (Level005Controller* c = controller.get()) c->vibrateScreen();
    if (SceneObject* man = cowboy.get())
        if (auto* reach = man->get<PolygonCollider>()) reach->setColliderEnabled(true);
    if (auto* fuse = object().get<AudioSource>()) fuse->stop();
}

bool Level005Dinamit::touchable() const {
    auto* box = object().get<BoxCollider>();
    return box && box->colliderEnabled();
}

void Level005Dinamit::describe(TypeBuilder<Level005Dinamit>& t) {
    t.field("bombCollider", &Level005Dinamit::bombCollider)
        .field("pesok", &Level005Dinamit::pesok)
        .field("boom", &Level005Dinamit::boom)
        .field("cowboy", &Level005Dinamit::cowboy)
        .field("startPos", &Level005Dinamit::startPos);
    t.message("OnTriggerEnter", &Level005Dinamit::OnTriggerEnter)
        .message("OnTriggerExit", &Level005Dinamit::OnTriggerExit)
        .message("OnTouchDown", &Level005Dinamit::OnTouchDown)
        .message("OnTouchUp", &Level005Dinamit::OnTouchUp);
    t.method("vzriv", &Level005Dinamit::vzriv);
}

KH_COMPONENT(Level005Dinamit)

}  // namespace kh
