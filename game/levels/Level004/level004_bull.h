#pragma once
// The bull of the pasture. A waved flag sends it charging off the screen towards that side;
// it turns and walks back to its place on that side, and the flag on the other side comes up.
// Every second run to the left ends at the water instead: it dips its head four times and
// leaves. Only while it drinks does the lasso catch it, and that opens the door.
#include "engine/core/core.h"

namespace kh {

class Level004Bull : public Component {
public:
    ObjectRef bull_head;  // turned to dip the head (drinking, shaking it off)
    ObjectRef bull_leg;   // its Animator paws the ground: triggers "animateLeg", "stopLegAnim"
    ObjectRef flag_left;  // each flag: a BoxCollider and a Level004Flag
    ObjectRef flag_right;
    ObjectRef rope;       // the lasso on the bull's neck, shown once caught
    ObjectRef toolbox;    // plays its sound when the door opens
    bool isDirectionRight = false; // the next run goes right
    bool isBullDrink = false;      // at the water (or on its way there)

    /// Starts the pawing; "stopLegAnim" follows after 2 s.
    void bullLegAnimTop();
    /// Stops the pawing; "bullLegAnimTop" follows after 1.5 s.
    void stopLegAnim();
    /// Charges off the right edge, then turns round.
    void moveBullRight();
    /// Charges off the left edge, or, every second time, goes to the water to drink.
    void moveBullLeft();
    /// Turns the bull round and sends it back to its place on the side it ran to.
    void rotateBull();
    void toRightStartPos();
    void toLeftStartPos();
    /// One head dip: down now, up after 0.2 s.
    void bullHeadAnimLeft();
    /// Head up; while drinking, the next dip, or after the fourth, leaving the water.
    void bullHeadAnimRight();
    /// Leaves the water, off the left edge.
    void toLeft();
    /// The lasso used on the bull: caught while drinking, otherwise it shakes its head.
    void lassoToBull();
    void openDoor();
    void stopTabunAudio();

    static void describe(TypeBuilder<Level004Bull>& t);

protected:
    void onStart() override;

private:
    void runTo(float x);
    void setFlagCollider(const ObjectRef& flag, bool on);
    void triggerLeg(const std::string& trigger);

    int runCount = 0;
    int headAnimCount = 0;
};

}  // namespace kh
