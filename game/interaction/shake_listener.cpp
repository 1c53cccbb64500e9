/*
 * Each physics step moves a running average towards the accelerometer reading and compares what is
 * left of the difference, axis by axis, with the threshold. A large enough value goes to shake,
 * which can also be called by name.
 */
#include "game/interaction/shake_listener.h"

#include <algorithm>
#include <cmath>

#include "engine/input/input.h"

namespace kh {

void ShakeListener::onCreate() {
    // The default window of 1 second gives a factor of 1/60; a window of zero or less makes the
    // average equal the reading, leaving no difference.
    LowPassFilterFactor = lowPassKernelWidthInSeconds > 0 ? accelerometerUpdateInterval / lowPassKernelWidthInSeconds : 1;
}

void ShakeListener::onPhysicsStep() {
    Input* input = game().subsystem<Input>();
    if (!input || destroyed()) return;
    acc = input->acceleration();
    float f = std::clamp(LowPassFilterFactor, 0.0f, 1.0f);
    lowPassValue += (acc - lowPassValue) * f;
    // Taken after the average has moved: a jump of 2.0 from rest leaves about 1.97, just under the
    // default threshold.
    deltaAcc = acc - lowPassValue;
    // One step may fire once per axis, even after a removal was asked for by the first.
    for (float axis : {deltaAcc.x, deltaAcc.y, deltaAcc.z})
        if (std::fabs(axis) >= requiredShake) shake();
}

void ShakeListener::shake() {
    logLine("Shake");
    object().sendMessage("OnShake");
    executeEvents();
    if (removeAfterShake) object().removeComponent(this);
}

void ShakeListener::describe(TypeBuilder<ShakeListener>& t) {
    t.inherit<EventListener>();
    t.field("requiredShake", &ShakeListener::requiredShake)
        .field("lowPassKernelWidthInSeconds", &ShakeListener::lowPassKernelWidthInSeconds)
        .field("removeAfterShake", &ShakeListener::removeAfterShake);
    t.method("shake", &ShakeListener::shake);
}

KH_COMPONENT(ShakeListener)

}  // namespace kh
