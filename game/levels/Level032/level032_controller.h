#pragma once
// The bear at the forest cabin: its paw is caught in a trap. The hammer springs the trap open
// for a moment; used again while it is open it stays wedged in the jaws, and a tap then takes
// the trap off. Bandaged, the bear answers the bell by walking off, and the door opens.
#include <string>

#include "engine/core/core.h"
#include "engine/render/picture_field.h"

namespace kh {

class AudioSource;

class Level032Controller : public Component {
public:
    ObjectRef trap_closed;   // the trap: Sprite (its jaws), box collider
    ObjectRef hammer;        // the hammer item, with its sound
    ObjectRef hammer2;       // the hammer wedged in the open trap (inactive at start)
    ObjectRef bandage;       // the bandage drawn on the bear (inactive at start)
    ObjectRef bear;          // box collider (off until the trap is gone), sound
    ObjectRef bell;          // box collider, sound
    Picture spr_trap_open;
    Picture spr_trap_close;
    CompRef<AudioSource> clickAudio;

    /// A tap on the bell: it rings; with the bear bandaged, the bear goes and the door opens.
    void clickToBell();
    /// The bandage used on the bear.
    void bandageToBear();
    /// A tap on the trap: once a hammer is wedged in it, the trap comes off the bear's paw.
    void clickToTrap();
    /// The hammer used on the trap: it springs open for 1.5 s, or, while open, keeps it open.
    void hammerToTrap();
    void closeTrap();
    void playBearAudio();
    void hideBear();
    /// The door opens one second later (the cabin has no lock picture).
    void openDoor();

    /// "shut", "open" or "wedged": what the trap is doing now.
    std::string trapState() const;

    static void describe(TypeBuilder<Level032Controller>& t);

private:
    void showTrapPicture(const Picture& picture);

    bool isTrapOpen = false;
    bool isHammer2ToTrap = false;
};

}  // namespace kh
