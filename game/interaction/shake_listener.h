#pragma once
// Fires on a jolt of the phone: "Shake" in the log, "OnShake" to its own object, then its
// events. A jolt is a reading that jumps away from the slowly following average by at least
// requiredShake on one axis; two axes at once fire twice. On the desktop, Left Control + T gives
// such a jolt (the input layer makes it; this listener reads only the accelerometer).
#include "game/interaction/event_listener.h"

namespace kh {

class ShakeListener : public EventListener {
public:
    static constexpr float accelerometerUpdateInterval = 1.0f / 60;

    float requiredShake = 2.0f;               // g
    float lowPassKernelWidthInSeconds = 1.0f; // how slowly the average follows the reading
    bool removeAfterShake = false;            // fire once, then leave the object

    /// Logs "Shake", sends "OnShake" to its object, runs the events; removes itself when asked.
    void shake();

    static void describe(TypeBuilder<ShakeListener>& t);

protected:
    void onCreate() override;
    void onPhysicsStep() override;

private:
    float LowPassFilterFactor = 0;
    Vec3 lowPassValue;
    Vec3 acc;
    Vec3 deltaAcc;
};

}  // namespace kh
