#pragma once
// The pirate ship, on the object "Items" (which also carries the shake listener of the deck).
// A tap drops the cap off its hook; the monkey in the rigging swaps the key for it; the key
// opens the padlock of the hold's hatch; two shakes of the ship tip the two tipsy pirates into
// the hold, one after the other (the second drops his sword); the hatch is shut on them, the
// sword cuts the prisoner loose, he leaves and the cabin door opens.
#include "engine/core/core.h"

namespace kh {

class Level028Controller : public Component {
public:
    ObjectRef cap;          // an item, picked up only once it has dropped to the deck
    ObjectRef key;          // an item in the monkey's paws, with a sound source
    ObjectRef zamok;        // the padlock on the hatch
    ObjectRef luk;          // the hatch: an Animator with the triggers "openLuk" and "closeLuk"
    ObjectRef pirateLeft;   // an Animator with the trigger "rotate"
    ObjectRef pirateRight;  // an Animator (his swaying) and a sound source
    ObjectRef sword;        // the right pirate's sword, shown when he tips over
    ObjectRef rope;         // the rope round the prisoner
    ObjectRef plennuy;      // the prisoner, with a sound source
    ObjectRef monkey;       // with a sound source

    /// The cap drops off its hook to the deck and can be picked up.
    void onCapClick();
    /// The cap given to the monkey: it lets the key fall and makes off.
    void capToMonkey();
    /// The key lands: its sound.
    void playClickAudio();
    /// The key used on the padlock: the hatch opens.
    void keyToZamok();
    /// A shake of the ship (only with the hatch open): the next pirate tips into the hold.
    void pirateToTrum();
    void hidePirateLeft();
    void hidePirateRight();
    /// A tap on the hatch: shut, once both pirates are below.
    void onLukClose();
    /// The sword used on the rope (only with the hatch shut): the prisoner is free.
    void onSwordToRope();
    void hidePlennuy();
    /// Plays this object's sound; the door opens one second later.
    void openDoor();

    static void describe(TypeBuilder<Level028Controller>& t);

private:
    void setTrigger(ObjectRef& target, const char* trigger);

    bool isLukOpen = false;
    bool isLukClose = false;
    bool isPirateLeftToTrum = false;
    bool isPirateRightToTrum = false;
};

}  // namespace kh
