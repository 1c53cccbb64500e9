/*
 * Turns one wire piece in small physics steps until it settles on a right angle, then judges it
 * against its scene angle. rotate only raises a flag; onPhysicsStep does the turning and ends
 * through enableObject, which reports to the controller.
 */
#include "game/levels/Level066/level066_provod.h"

#include <cmath>

#include "engine/physics/box_collider.h"
#include "game/levels/Level066/level066_controller.h"

namespace kh {

namespace {
/// `degrees` taken from 0 up to 360.
float wrapped(float degrees) {
    // fmod keeps the sign, so -90 stays -90 and becomes 270 below, while 450 gives 90.
    float a = std::fmod(degrees, 360.0f);
    if (a < 0) a += 360;
    return a;
}

/// The right angle a turning piece settles on at the whole degree `c`, or -1 to keep turning.
int snapAngle(int c) {
    if (c >= 88 && c <= 91) return 90;
    if (c >= 178 && c <= 181) return 180;
    if (c >= 268 && c <= 271) return 270;
    if ((c >= 0 && c <= 2) || (c >= 355 && c <= 359)) return 0;
    return -1;
}
}  // namespace

void Level066Provod::onStart() {
    controller = CompRef<Level066Controller>(game().findComponent<Level066Controller>());
    if (!controller) logError("Level066Provod: no Level066Controller in the scene for " + object().path());
    // Must be read before the random turn below, as it is the target. Pieces settle only on right
    // angles, so the scene angle has to be one too; -90 is matched as 270.
    startRot = object().rotation();
    const int quarter = game().random("Level066Provod").range(0, 4);
    const float start = 90.0f * quarter;
    object().setRotation({startRot.x, startRot.y, start});
    angle = start;
    isTrueAngle = std::fabs(start - wrapped(startRot.z)) < 0.01f;
}

void Level066Provod::rotate() {
    isRotate = true;
    setBoxEnabled(false);
}

void Level066Provod::onPhysicsStep() {
    if (!isRotate) return;
    // Counted in angle rather than from the engine's value, so read-back rounding cannot add up.
    // From 180 it takes 18 steps to 90.
    angle -= 5;
    const Vec3 r = object().rotation();
    object().setRotation({r.x, r.y, angle});
    // Read back as the engine holds it; a hair under 360 counts as 0.
    int c = static_cast<int>(std::ceil(currentAngle()));
    if (c >= 360) c -= 360;
    const int snap = snapAngle(c);
    if (snap < 0) return;
    object().setRotation({r.x, r.y, static_cast<float>(snap)});
    // The next turn then begins at -10, read as 350. Starting from 0 it would read 355, which
    // snapAngle takes for 0 again.
    if (snap == 0) angle = -5;
    enableObject();
    isRotate = false;
}

void Level066Provod::enableObject() {
    isTrueAngle = std::fabs(currentAngle() - wrapped(startRot.z)) < 0.01f;
    // Has to come before checkFinish, which switches the colliders off again when the puzzle is
    // solved.
    setBoxEnabled(true);
    if (Level066Controller* c = controller.get()) c->checkFinish();
}

float Level066Provod::currentAngle() const {
    float a = wrapped(object().rotation().z);
    if (a > 359.99f) a = 0;
    return a;
}

void Level066Provod::setBoxEnabled(bool on) {
    if (auto* box = object().get<BoxCollider>())
        box->setColliderEnabled(on);
    else
        logError("Level066Provod: no BoxCollider on " + object().path());
}

void Level066Provod::describe(TypeBuilder<Level066Provod>& t) {
    t.method("rotate", &Level066Provod::rotate).method("enableObject", &Level066Provod::enableObject);
    t.state("isTrueAngle", &Level066Provod::isTrueAngle)
        .state("isRotate", &Level066Provod::isRotate)
        .state("angle", &Level066Provod::angle);
}

KH_COMPONENT(Level066Provod)

}  // namespace kh
