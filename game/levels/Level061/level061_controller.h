#pragma once
// The lawn mower in the garden, on the object "Items": fuelling it is a chain in which every
// step needs the one before (the tank's cap off, the funnel in, the canister poured, the cap
// back on). Then the engine is ready to be started with the starter handle.
#include "engine/core/core.h"

namespace kh {

class Level061Controller : public Component {
public:
    ObjectRef capOnKosilka;    // the cap drawn on the mower's tank
    ObjectRef leikaInKosilka;  // the funnel drawn in the tank
    ObjectRef konistra;        // the canister drawn pouring
    ObjectRef doorlock;

    bool isEngineReady = false;  // fuelled and capped: pulls on the handle count

    /// The cap is taken off the tank.
    void clickToCap();
    /// The funnel used on the mower: it goes into the open tank.
    void leikaToKosilka();
    /// The canister used on the mower: it pours through the funnel.
    void kanistraToKosilka();
    /// Poured: canister and funnel are put away.
    void hideKanistra();
    /// The cap used on the mower: back on the fuelled tank, the engine is ready.
    void capToKosilka();
    /// Hides the lock and plays this object's sound; the door opens 1 s later.
    void openDoor();

    static void describe(TypeBuilder<Level061Controller>& t);

private:
    bool isCapOpen = false;
    bool isKanistraToKasilka = false;
};

}  // namespace kh
