/*
 * Rocks the ship and ends the voyage in one of two ways. Rocking is a loop: a flag makes onUpdate
 * turn the ship to the end tilt, then the flag is cleared and the opposite swing is scheduled.
 * checkFinish takes the count of good turns and schedules openDoor. vibrateScreen starts a strike,
 * in which it and rotateLeft schedule each other, with countVibrate as the counter, until
 * rotateLeft schedules restartLevel.
 */
#include "game/levels/Level013/level013_controller.h"

#include "engine/audio/audio_source.h"
#include "engine/tween/tweens.h"
#include "game/levels/level_kit.h"
#include "game/ui/restart_level.h"

namespace kh {

namespace {
// At 60 frames a second this makes 3 degrees a second. It must stay under one degree, the width of
// the window in which the end tilts are matched.
constexpr float kRockStep = 0.05f;   // degrees a frame
constexpr int kLeftmostTilt = 5;     // whole degrees
constexpr int kRightmostTilt = 355;  // -5 degrees
constexpr float kPauseAtEnd = 0.3f;
constexpr int kTurnsToWin = 7;
constexpr float kJoltAngle = 4;
constexpr float kJoltSeconds = 0.05f;
constexpr int kJolts = 5;
}  // namespace

void Level013Controller::onStart() { invoke(&Level013Controller::moveShipLeft, 1.3f); }

void Level013Controller::moveShipLeft() { isMoveLeft = true; }

void Level013Controller::moveShipRight() { isMoveRight = true; }

void Level013Controller::onUpdate() {
    SceneObject& ship = *pirateContainer.get();
    if (isMoveRight) {
        // Going right, z falls past 0 and on from 360; int(355.95) is 355, so the swing ends about
        // 4 degrees past level.
        if (int(ship.rotation().z) != kRightmostTilt) {
            ship.setRotation({0, 0, ship.localRotation().z - kRockStep});
        } else {
            isMoveRight = false;
            invoke(&Level013Controller::moveShipLeft, kPauseAtEnd);
        }
    }
    if (isMoveLeft) {
        if (int(ship.rotation().z) != kLeftmostTilt) {
            ship.setRotation({0, 0, ship.localRotation().z + kRockStep});
        } else {
            isMoveLeft = false;
            invoke(&Level013Controller::moveShipRight, kPauseAtEnd);
        }
    }
}

bool Level013Controller::checkFinish(int count) {
    // Matches 7 exactly: counts 1 to 6 return false and schedule nothing.
    if (count != kTurnsToWin) return false;
    invoke(&Level013Controller::openDoor, 1.5f);
    return true;
}

void Level013Controller::vibrateScreen() {
    SceneObject& ship = *pirateContainer.get();
    // Each jolt starts from level, whatever tilt the rocking had reached.
    ship.setRotation({0, 0, 0});
    tweenRotation(ship, {0, 0, kJoltAngle}, kJoltSeconds);
    tweenRotation(object(), {0, 0, kJoltAngle}, kJoltSeconds);
    invoke(&Level013Controller::rotateLeft, kJoltSeconds);
    ++countVibrate;
}

void Level013Controller::rotateLeft() {
    tweenRotation(*pirateContainer.get(), {0, 0, 0}, kJoltSeconds);
    tweenRotation(object(), {0, 0, 0}, kJoltSeconds);
    // In a strike countVibrate is 1 to 5 here: 1 to 4 start another jolt, 5 goes on to the
    // restart. A jolt takes 0.05 s out and 0.05 s back, so five take 0.5 s.
    if (countVibrate <= kJolts - 1) invoke(&Level013Controller::vibrateScreen, kJoltSeconds);
    if (countVibrate == kJolts) {
        // Clears waiting calls such as the next swing. The restart has to be scheduled after this,
        // or it would be cancelled too.
        cancelInvoke();
        playSoundOf(wheel.get());
        invoke(&Level013Controller::restartLevel, 2);
    }
}

void Level013Controller::restartLevel() {
    if (auto* restart = game().findComponent<RestartLevel>(true))
        restart->restartLevel();
    else
        logError("Level013Controller: the scene has no RestartLevel");
}

void Level013Controller::openDoor() {
    wheel.get()->setActive(false);
    brick.get()->setActive(false);
    level::openDoor(*this, nullptr, &object());
}

void Level013Controller::describe(TypeBuilder<Level013Controller>& t) {
    t.field("pirateContainer", &Level013Controller::pirateContainer).required()
        .field("wheel", &Level013Controller::wheel).required()
        .field("brick", &Level013Controller::brick).required()
        .state("isMoveRight", &Level013Controller::isMoveRight)
        .state("isMoveLeft", &Level013Controller::isMoveLeft)
        .state("countVibrate", &Level013Controller::countVibrate);
    t.method("moveShipLeft", &Level013Controller::moveShipLeft)
        .method("moveShipRight", &Level013Controller::moveShipRight)
        .method("checkFinish", &Level013Controller::checkFinish)
        .method("vibrateScreen", &Level013Controller::vibrateScreen)
        .method("rotateLeft", &Level013Controller::rotateLeft)
        .method("restartLevel", &Level013Controller::restartLevel)
        .method("openDoor", &Level013Controller::openDoor);
}

KH_COMPONENT(Level013Controller)

}  // namespace kh
