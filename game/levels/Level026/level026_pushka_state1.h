#pragma once
// The fort's own cannon. A drag rolls it forward into its place at the embrasure; there the
// cannonballs can be dropped into it. A shake then rolls out the powder barrel. Loaded with
// powder, rammed, and given a ball, a tap turns it to the wall that blocks the door, and the
// torch fires it: the enemy falls silent and the wall comes down.
#include <vector>

#include "engine/core/core.h"
#include "engine/render/picture.h"

namespace kh {

class Level026Controller;

class Level026Pushka_state1 : public Component {
public:
    std::vector<ObjectRef> arrCores;  // the cannonballs
    Picture sprPushka;                // the cannon in its place
    Picture sprPushkaToWall;          // the cannon turned to the wall
    ObjectRef bariel;                 // the powder barrel, rolled out by a shake
    ObjectRef zalpAudio;              // the cannon's shot
    ObjectRef movingAudio;            // a ball rolling down the barrel
    ObjectRef wall;                   // the wall in front of the door

    bool isPushkaFire = false;        // the torch has been put to it

    void OnTouchDrag(Vec2 screenPos);
    void OnTouchUp(Vec2 screenPos);
    void OnTriggerEnter(SceneObject* other);
    /// It has rolled into its place.
    void isPushkaToStartPos();
    /// A shake: with the cannon in place, the powder barrel rolls out (once).
    void showBariel();
    /// The powder used on the cannon.
    void porohToPushka();
    /// The rammer used on the cannon (after the powder).
    void stickToPuskaStep();
    /// The torch used on the cannon (once it is turned to the wall): it fires a second later.
    void fakelToPushka();
    void fire();
    void showSmoke();
    /// The controller's door opening.
    void openDoor();

    static void describe(TypeBuilder<Level026Pushka_state1>& t);

protected:
    void onStart() override;

private:
    /// Shows `picture`, and with `refitCollider` fits a new box collider to it.
    void showPicture(const Picture& picture, bool refitCollider);
    /// In its place: the cannon's own picture, and the balls can be dropped in.
    void readyForBalls();

    bool isDraged = false;
    bool isStartPos = false;
    bool isPorohToPushka = false;
    bool isStickToPuskaStep1 = false;
    bool isCoreToPushka = false;
    bool isPushkaToWall = false;
    bool isReleasedRolling = false;  // let go while it was still rolling into its place
    CompRef<Level026Controller> controller;
};

}  // namespace kh
