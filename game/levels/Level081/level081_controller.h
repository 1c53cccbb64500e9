#pragma once
// The flooded cellar: a burst pipe fills it in the first seconds. Once the water is up, a jolt of
// the phone (the shake listener on this object) frees the plank stuck on the floor and it floats
// up with the nail puller lying on it. When the drain hatch has been prised open, the water runs
// out and the door opens.
#include "engine/core/core.h"

namespace kh {

class Level081Controller : public Component {
public:
    ObjectRef water;      // its position is the water's surface
    ObjectRef wood;       // the plank: an Animator ("show" floats it up and bobs, "hide" sinks it)
    ObjectRef nailPuller;

    /// The water drains down to the floor over five seconds.
    void waterToBottom();
    /// Only once the water is up: the plank floats up; the shake listener's list runs only this once.
    void woodToWater();
    /// The nail puller straightened; the plank sinks.
    void clickToNailPuller();
    void openDoor();

    /// The water rises to the top over seven seconds.
    void waterTotop();
    void setIsWaterToTop();
    /// The plank, at the surface, bobs there.
    void woodPlavaet();

    static void describe(TypeBuilder<Level081Controller>& t);

protected:
    void onStart() override;

private:
    bool isWaterTop = false;
};

}  // namespace kh
