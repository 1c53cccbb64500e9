#pragma once
// The pirate ship, on the object "Items". The ship rocks from side to side and the barrel and
// the lifebuoy slide along the deck with every swing. Once every cannonball sits in its rack
// and the lifebuoy hangs on its hook, the hatch and the hold can be used: with the hatch open,
// the barrel slides over the hold and drops in; closing the hatch on it opens the door.
#include <vector>

#include "engine/core/core.h"

namespace kh {

class Level012Controller : public Component {
public:
    ObjectRef pirateContainer;              // the rocking ship
    ObjectRef bochka;                       // the barrel
    ObjectRef lifebuyo;                     // the lifebuoy
    ObjectRef trum;                         // the hold under the hatch
    ObjectRef luk;                          // the hatch, animator triggers "openLuk" / "closeLuk"
    ObjectRef trum_part;                    // the rim of the hold, drawn over the barrel in it
    std::vector<ObjectRef> arrCoreColliders;  // the places in the rack for the cannonballs

    bool isLukOpen = false;     // the hatch is open
    bool isBochkaToLuk = false; // the barrel has gone into the hold

    void moveShipLeft();
    void moveShipRight();
    /// A cannonball or the lifebuoy is in place: with all of them, hatch, hold and barrel wake.
    void isObjectsToPos();
    /// A tap on the hatch: opens or closes it (not while the barrel is over it).
    void openTrum();
    void bochkaToTrum();
    void bochkaToTrum2();
    /// Plays this object's sound; the door opens 1 s later.
    void openDoor();

    static void describe(TypeBuilder<Level012Controller>& t);

protected:
    void onStart() override;
    void onUpdate() override;

private:
    /// The barrel and the lifebuoy slide towards local x `barrelX` / `buoyX` over one swing.
    void slideCargo(float barrelX, float barrelDy, float buoyX);

    bool isMoveRight = false;
    bool isMoveLeft = false;
    float rorateSpeed = 3;  // degrees per second
};

}  // namespace kh
