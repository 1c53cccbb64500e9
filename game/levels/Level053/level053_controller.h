#pragma once
// The shrine of the four vases, on "Items". Each vase before the door wants its own offering:
// water poured from the skull into the second, the liana planted in the third, the torch's fire
// in the fourth and the empty skull on the first. The skull and the torch live on their own
// objects; this plants the liana and, with every vase served, slides the vases apart.
#include "engine/core/core.h"

namespace kh {

class Level053Controller : public Component {
public:
    ObjectRef fakelCollider;  // the torch's flame, with a Level053FakelCollider
    ObjectRef skull;          // with a Level053Cherep
    ObjectRef lian;           // the liana drawn growing in the third vase
    ObjectRef light3;         // the third vase's glow
    ObjectRef vaza1;
    ObjectRef vaza2;
    ObjectRef vaza3;
    ObjectRef vaza4;
    ObjectRef skullIcon;      // the things shown over the vases, which go with them
    ObjectRef fireIcon;
    ObjectRef lianIcon;
    ObjectRef waterIcon;

    /// The liana used on a vase: it takes root in the third one while nothing else stands over it.
    void lianToVaza(SceneObject* vaza);
    /// Every vase is served: they slide apart, taking their offerings along.
    void hideVaza();
    /// Plays this object's sound; the door opens 1 s later.
    void openDoor();

    static void describe(TypeBuilder<Level053Controller>& t);
};

}  // namespace kh
