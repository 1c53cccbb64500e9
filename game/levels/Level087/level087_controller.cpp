/*
 * Plays a fixed sequence of delayed steps around the robot, gated by two flags. showFire leads
 * through showFireTerminator to showTerminator2, which sets isTermiFired; only then does
 * openGidrant respond, leading through showWater to killTerminator, which sets isTermiKilled. With
 * that flag set, nailPullerToTermi breaks the robot and opens the door. A missing sprite is logged
 * but doesn't stop the chain.
 */
#include "game/levels/Level087/level087_controller.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/box_collider.h"
#include "engine/render/sprite.h"
#include "engine/tween/tweens.h"
#include "game/levels/level_kit.h"

namespace kh {

void Level087Controller::clickToGun() { hand->setActive(false); }

void Level087Controller::showFire() {
    fire->setActive(true);
    // The gun's flame burns for 2 s and the robot's for 3 s more, so the hydrant starts to respond
    // 5 s after the shot.
    invoke(&Level087Controller::showFireTerminator, 2);
}

void Level087Controller::showFireTerminator() {
    fireTerminator->setActive(true);
    fire->setActive(false);
    invoke(&Level087Controller::showTerminator2, 3);
}

void Level087Controller::showTerminator2() {
    if (auto* sprite = terminator->get<Sprite>()) sprite->picture = terminator2;
    else logError("Level087Controller: terminator has no Sprite");
    fireTerminator->setActive(false);
    // Set only after the flames have gone and the picture has changed, so water can't come while
    // the robot is still burning.
    isTermiFired = true;
}

void Level087Controller::openGidrant() {
    // An early tap changes nothing: the collider stays on and the hydrant can be tapped again
    // later.
    if (!isTermiFired) return;
    SceneObject& hydrant = *gidrant.get();
    if (auto* sprite = hydrant.get<Sprite>()) sprite->show();
    else logError("Level087Controller: gidrant has no Sprite");
    // Without its collider the hydrant takes no second tap, which would start the water chain
    // again.
    if (auto* collider = hydrant.get<BoxCollider>()) collider->setColliderEnabled(false);
    else logError("Level087Controller: gidrant has no box collider");
    invoke(&Level087Controller::showWater, 0.5f);
}

void Level087Controller::showWater() {
    water->setActive(true);
    SceneObject& steam = *par.get();
    steam.setActive(true);
    Vec3 p = steam.position();
    // The steam climbs to y = 6 in the same 1.5 s that pass before killTerminator. Counted from
    // the tap on the hydrant, the robot rusts after 0.5 + 1.5 = 2 s.
    tweenPosition(steam, {p.x, 6, p.z}, 1.5f);
    invoke(&Level087Controller::killTerminator, 1.5f);
}

void Level087Controller::killTerminator() {
    // Rust red, 131, 77, 77 out of 255.
    tweenColor(*terminator.get(), {0.5137255f, 0.3019608f, 0.3019608f, 1}, 1);
    water->setActive(false);
    // The flag is set at once, while the tint takes another second, so the hammer already works as
    // the colour is still changing. The water stops here, but the steam object stays active.
    isTermiKilled = true;
}

void Level087Controller::nailPullerToTermi() {
    SceneObject& robot = *terminator.get();
    if (isTermiKilled) {
        robot.setActive(false);
        glass_parts->setActive(true);
        // The hammer is used up only on this path; a blow on a robot that hasn't rusted leaves it
        // with the player for another try.
        level::useUpActiveItem(game());
        invoke(&Level087Controller::openDoor, 1);
        return;
    }
    auto* clank = robot.get<AudioSource>();
    if (!clank) {
        logError("Level087Controller: terminator has no AudioSource");
        return;
    }
    // Quick repeated blows let the running clank finish instead of starting it over.
    if (!clank->isPlaying()) clank->play();
}

void Level087Controller::openDoor() { level::openDoor(*this, nullptr, &object()); }

void Level087Controller::describe(TypeBuilder<Level087Controller>& t) {
    t.field("hand", &Level087Controller::hand).required()
        .field("fire", &Level087Controller::fire).required()
        .field("fireTerminator", &Level087Controller::fireTerminator).required()
        .field("terminator", &Level087Controller::terminator).required()
        .field("gidrant", &Level087Controller::gidrant).required()
        .field("water", &Level087Controller::water).required()
        .field("par", &Level087Controller::par).required()
        .field("glass_parts", &Level087Controller::glass_parts).required()
        .field("terminator2", &Level087Controller::terminator2);
    t.method("clickToGun", &Level087Controller::clickToGun)
        .method("showFire", &Level087Controller::showFire)
        .method("showFireTerminator", &Level087Controller::showFireTerminator)
        .method("showTerminator2", &Level087Controller::showTerminator2)
        .method("openGidrant", &Level087Controller::openGidrant)
        .method("showWater", &Level087Controller::showWater)
        .method("killTerminator", &Level087Controller::killTerminator)
        .method("nailPullerToTermi", &Level087Controller::nailPullerToTermi)
        .method("openDoor", &Level087Controller::openDoor);
    t.state("isTermiFired", &Level087Controller::isTermiFired).state("isTermiKilled", &Level087Controller::isTermiKilled);
}

KH_COMPONENT(Level087Controller)

}  // namespace kh
