/*
 * Switches a ball between two states: a dynamic body on the deck, and a trigger without a body
 * while held. Touch-down removes the body, touch-up sends the ball back and enableRigibody
 * restores the body later. Once Level012CoreCollider has set isCollision, touch-up leaves the ball
 * alone.
 */
#include "game/levels/Level012/level012_core.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/circle_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/tween/tweens.h"
#include "game/levels/Level012/level012_controller.h"
#include "game/levels/level_kit.h"

namespace kh {

void Level012Core::onStart() {
    controller = game().findComponent<Level012Controller>(true);
    if (!controller) logError("Level012Core: the scene has no Level012Controller");
}

void Level012Core::setTrigger(bool on) {
    if (auto* circle = object().get<CircleCollider>())
        circle->setTrigger(on);
    else
        logError("Level012Core: no CircleCollider on " + object().path());
}

void Level012Core::OnTouchDown(Vec2) {
    // Drops an enableRigibody still waiting from the last release, which would otherwise give the
    // ball a body while it is held.
    cancelInvoke();
    // Read before the move to z -1 below, so the ball flies home to its own depth.
    startPos = object().localPosition();
    setTrigger(true);
    if (auto* body = object().get<Rigidbody>()) object().removeComponent(body);
    if (object().name() == "cor1") {
        // This one lies further back on the deck; in the hand it comes to the front.
        const Vec3 p = object().localPosition();
        tweenPosition(object(), {p.x, p.y, -1}, 0);
    } else {
        level::stopInPlace(object());
    }
}

void Level012Core::OnTouchUp(Vec2) {
    if (isCollision) return;
    setTrigger(false);
    level::backHome(object(), startPos, 0.5f);
    // 0.6 s outlasts the 0.5 s flight, so the ball does not start to fall before it is home.
    invoke(&Level012Core::enableRigibody, 0.6f);
}

void Level012Core::enableRigibody() {
    auto* body = object().get<Rigidbody>();
    if (!body) body = object().add<Rigidbody>();
    body->makeDynamic();
    playSoundOf(&object());
}

void Level012Core::describe(TypeBuilder<Level012Core>& t) {
    t.state("isCollision", &Level012Core::isCollision);
    t.method("enableRigibody", &Level012Core::enableRigibody);
    t.message("OnTouchDown", &Level012Core::OnTouchDown).message("OnTouchUp", &Level012Core::OnTouchUp);
}

KH_COMPONENT(Level012Core)

}  // namespace kh
