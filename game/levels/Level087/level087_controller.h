#pragma once
// The robot in the suit, on the object "Items": the gun that sets him on fire (his suit burns
// away and the machine shows), the hydrant whose water and steam rust him, and the claw hammer
// that breaks the rusted robot to pieces.
#include "engine/core/core.h"
#include "engine/render/picture_field.h"

namespace kh {

class Level087Controller : public Component {
public:
    ObjectRef hand;            // the hand over the gun
    ObjectRef fire;            // the flame from the gun's muzzle (inactive at start)
    ObjectRef fireTerminator;  // the flames on the robot (inactive at start)
    ObjectRef terminator;      // Sprite, sound
    ObjectRef gidrant;         // the hydrant: Sprite (its open valve, hidden at start), box collider
    ObjectRef water;           // the jet (inactive at start)
    ObjectRef par;             // the steam (inactive at start)
    ObjectRef glass_parts;     // the pieces of the broken robot (inactive at start)
    Picture terminator2;       // the robot with the suit burnt away

    /// A tap on the gun: the hand lets go of it.
    void clickToGun();
    /// The gun fires: the flame reaches the robot 2 s later.
    void showFire();
    void showFireTerminator();
    void showTerminator2();
    /// A tap on the hydrant: it opens, once the robot has burnt.
    void openGidrant();
    void showWater();
    void killTerminator();
    /// The claw hammer on the robot: it breaks once rusted, else it only clanks.
    void nailPullerToTermi();
    void openDoor();

    static void describe(TypeBuilder<Level087Controller>& t);

private:
    bool isTermiFired = false;
    bool isTermiKilled = false;
};

}  // namespace kh
