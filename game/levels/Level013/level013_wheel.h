#pragma once
// The steering wheel (with a box collider). Every so often the pirate beside it points left or
// right at an ice floe coming up ahead: a swipe across the wheel that way (more than 40 pixels)
// steers round it. A floe not steered round strikes five seconds after the pirate pointed.
#include "engine/core/core.h"

namespace kh {

class Level013Controller;

class Level013Wheel : public Component {
public:
    ObjectRef led;           // the ice floe ahead (its sound: the warning before it strikes)
    ObjectRef attack;        // the crash of a strike
    ObjectRef pirate;        // the pirate at rest
    ObjectRef pirate_left;   // the pirate pointing left
    ObjectRef pirate_right;  // the pirate pointing right

    bool isSwipeRight = false;  // the wheel is turning to the right
    bool isSwipeLeft = false;
    int dragCount = 0;          // good turns so far
    int direction = 0;          // the pirate's call: 0 left, 1 right

    void OnTouchDown(Vec2 screenPos);
    void OnTouchDrag(Vec2 screenPos);
    void OnTouchUp(Vec2 screenPos);
    /// The pirate calls a turn; the floe warns in 3 s and strikes in 5 s unless steered round.
    void showArrow();
    /// A new floe comes up ahead; the pirate calls its turn 4 s later.
    void showLed();
    void playLedAudio();
    void boom();
    void stopRotation();

    static void describe(TypeBuilder<Level013Wheel>& t);

protected:
    void onStart() override;
    void onUpdate() override;

private:
    void setTouchable(bool on);
    /// The turn the pirate called for: the floe slides off to `targetX`.
    void steerRound(SceneObject& pointing, float targetX);
    /// A new floe in 2 or 3 seconds.
    void nextLed();
    /// The pirate points and the wheel has not been turned his way.
    bool strikeComing() const;

    float touchDownPosX = 0;
    float touchDownUpX = 0;
    bool isDragged = false;
    Level013Controller* controller = nullptr;
};

}  // namespace kh
