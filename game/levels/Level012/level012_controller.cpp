/*
 * Rocks the ship in a loop and runs the hatch puzzle on top of it. moveShipLeft and moveShipRight
 * each set a flag and slide the cargo; onUpdate turns the ship to the end tilt, clears the flag
 * and schedules the opposite swing. Balls and lifebuoy report through isObjectsToPos, which
 * enables the hold, hatch and barrel boxes. After that openTrum flips isLukOpen, Level012Bochka
 * calls bochkaToTrum when the barrel meets the open hold, and the next closing opens the door.
 */
#include "game/levels/Level012/level012_controller.h"

#include "engine/anim/animator.h"
#include "engine/physics/box_collider.h"
#include "engine/tween/tweens.h"
#include "game/levels/Level012/level012_bochka.h"
#include "game/levels/Level012/level012_lifebuoy.h"
#include "game/levels/level_kit.h"

namespace kh {

namespace {
// Compared with int(z), so an end is a window one degree wide: 355.9 already counts as 355. Each
// frame's step must stay below a degree to land in it; at speed 3 and 60 frames a second it is
// 0.05.
constexpr int kLeftmostTilt = 5;     // whole degrees
constexpr int kRightmostTilt = 355;  // -5 degrees
constexpr float kSwingSeconds = 4;
constexpr float kPauseAtEnd = 0.4f;

void setBoxEnabled(ObjectRef& ref, bool on) {
    SceneObject* o = ref.get();
    if (!o) return;
    if (auto* box = o->get<BoxCollider>())
        box->setColliderEnabled(on);
    else
        logError("Level012Controller: no BoxCollider on " + o->path());
}

void setLukTrigger(ObjectRef& luk, const std::string& trigger) {
    if (auto* animator = luk.get()->get<Animator>())
        animator->setTrigger(trigger);
    else
        logError("Level012Controller: no Animator on " + luk.get()->path());
}
}  // namespace

void Level012Controller::onStart() { invoke(&Level012Controller::moveShipLeft, 1.3f); }

void Level012Controller::moveShipLeft() {
    isMoveLeft = true;
    // The barrel's target height is taken from where it is now, 0.2 up on this swing and 0.2 down
    // on the other.
    slideCargo(-2.3f, 0.2f, -1.3f);
}

void Level012Controller::moveShipRight() {
    isMoveRight = true;
    slideCargo(2.5f, -0.2f, 1.3f);
}

void Level012Controller::slideCargo(float barrelX, float barrelDy, float buoyX) {
    // Once the barrel has gone into the hold, a swing must not pull it back onto the deck.
    if (!isBochkaToLuk) {
        SceneObject& barrel = *bochka.get();
        const Vec3 p = barrel.localPosition();
        tweenPosition(barrel, {barrelX, p.y + barrelDy, p.z}, kSwingSeconds);
    }
    SceneObject& buoy = *lifebuyo.get();
    auto* held = buoy.get<Level012Lifebuoy>();
    if (!held || !held->isDragged) {
        const Vec3 p = buoy.localPosition();
        tweenPosition(buoy, {buoyX, p.y, p.z}, kSwingSeconds);
    }
}

void Level012Controller::onUpdate() {
    SceneObject& ship = *pirateContainer.get();
    const float step = rorateSpeed * game().clock().deltaTime();
    if (isMoveRight) {
        if (int(ship.rotation().z) != kRightmostTilt) {
            ship.setRotation({0, 0, ship.localRotation().z - step});
        } else {
            isMoveRight = false;
            invoke(&Level012Controller::moveShipLeft, kPauseAtEnd);
        }
    }
    if (isMoveLeft) {
        if (int(ship.rotation().z) != kLeftmostTilt) {
            ship.setRotation({0, 0, ship.localRotation().z + step});
        } else {
            isMoveLeft = false;
            invoke(&Level012Controller::moveShipRight, kPauseAtEnd);
        }
    }
}

void Level012Controller::isObjectsToPos() {
    // A filled place is an inactive one: rack places and the lifebuoy are switched off before this
    // is called. Anything still active means the puzzle is not done; empty entries are skipped.
    for (auto& holder : arrCoreColliders)
        if (holder.get() && holder.get()->activeSelf()) return;
    if (lifebuyo.get()->activeSelf()) return;
    setBoxEnabled(trum, true);
    setBoxEnabled(luk, true);
    setBoxEnabled(bochka, true);
}

void Level012Controller::openTrum() {
    auto* barrel = bochka.get()->get<Level012Bochka>();
    if (barrel && barrel->isCollisedWithTrum) return;
    if (isLukOpen) {
        setLukTrigger(luk, "closeLuk");
        // Closing wins the level just when the barrel is inside; an empty hold can be closed and
        // opened again.
        if (isBochkaToLuk) {
            invoke(&Level012Controller::openDoor, 1);
            setBoxEnabled(trum, false);
            setBoxEnabled(luk, false);
        }
    } else {
        setLukTrigger(luk, "openLuk");
    }
    // Flips at once, whether or not the hatch had an animator to play the move.
    isLukOpen = !isLukOpen;
}

// The drop overlaps the slide: x heads for 0 over 1 s, and after 0.5 s bochkaToTrum2 starts the
// second move, down to y -2.5.
void Level012Controller::bochkaToTrum() {
    isBochkaToLuk = true;
    trum_part.get()->setActive(true);
    SceneObject& barrel = *bochka.get();
    const Vec3 p = barrel.localPosition();
    tweenPosition(barrel, {0, p.y, p.z}, 1);
    invoke(&Level012Controller::bochkaToTrum2, 0.5f);
}

void Level012Controller::bochkaToTrum2() { tweenPosition(*bochka.get(), {0, -2.5f, 0}, 1); }

void Level012Controller::openDoor() { level::openDoor(*this, nullptr, &object()); }

void Level012Controller::describe(TypeBuilder<Level012Controller>& t) {
    t.field("pirateContainer", &Level012Controller::pirateContainer).required()
        .field("bochka", &Level012Controller::bochka).required()
        .field("lifebuyo", &Level012Controller::lifebuyo).required()
        .field("trum", &Level012Controller::trum).required()
        .field("luk", &Level012Controller::luk).required()
        .field("trum_part", &Level012Controller::trum_part).required()
        .field("arrCoreColliders", &Level012Controller::arrCoreColliders).required()
        .state("isMoveRight", &Level012Controller::isMoveRight)
        .state("isMoveLeft", &Level012Controller::isMoveLeft)
        .state("isLukOpen", &Level012Controller::isLukOpen)
        .state("isBochkaToLuk", &Level012Controller::isBochkaToLuk)
        .state("rorateSpeed", &Level012Controller::rorateSpeed);
    t.method("moveShipLeft", &Level012Controller::moveShipLeft)
        .method("moveShipRight", &Level012Controller::moveShipRight)
        .method("isObjectsToPos", &Level012Controller::isObjectsToPos)
        .method("openTrum", &Level012Controller::openTrum)
        .method("bochkaToTrum", &Level012Controller::bochkaToTrum)
        .method("bochkaToTrum2", &Level012Controller::bochkaToTrum2)
        .method("openDoor", &Level012Controller::openDoor);
}

KH_COMPONENT(Level012Controller)

}  // namespace kh
