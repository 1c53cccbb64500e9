#pragma once
// The letterbox by the garden gate. The key from under the doormat opens the box's little
// padlock: the padlock drops, the lid swings open and a letter spins out onto the grass. A tap
// zooms the letter in to read it (and out again); what it says opens the door's code lock.
#include "engine/core/core.h"

namespace kh {

class Level063Controller : public Component {
public:
    ObjectRef postLock;    // the padlock on the letterbox
    ObjectRef capClose;    // the closed lid
    ObjectRef capOpen;     // the open lid (inactive at start)
    ObjectRef letter;      // the letter inside (inactive at start)
    ObjectRef letter_col;  // the veil behind the zoomed letter: a tap on it zooms out

    /// The key used on the padlock: it clicks; the padlock drops half a second later.
    void keyToLock();
    /// The padlock falls off; the lid opens 0.3 s later.
    void hideLock();
    /// The lid opens and the letter spins out onto the grass, where it then rests.
    void openCap();
    /// Zooms the letter in to read, or back to where it rests.
    void scaleLetter();

    static void describe(TypeBuilder<Level063Controller>& t);

private:
    bool isLetterScaled = false;
    Vec3 letterStartPos;
};

}  // namespace kh
