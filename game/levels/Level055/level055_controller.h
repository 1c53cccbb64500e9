#pragma once
// The welded bulkhead. Two steel halves are welded shut in front of the door. The three parts
// of a cutting torch lie about the workshop; two seconds after the third has come into the bar,
// the bar empties and the assembled torch lies on the workbench. The torch used on the halves
// cuts their seam; a tap then swings them apart and the door opens.
#include <vector>

#include "engine/core/core.h"

namespace kh {

class Level055Controller : public Component {
public:
    ObjectRef avtogen;     // the torch at work on the seam, with its Animator (off until it cuts)
    ObjectRef avtogen2;    // the assembled torch, an item shown on the workbench
    ObjectRef razrez;      // the cut along the seam, with the creak of the halves
    ObjectRef magicAudio;  // activated when the torch is assembled: its sound plays on awake
    ObjectRef flyLeft;     // the two welded halves; flyLeft carries the sound of their swing
    ObjectRef flyRight;

    /// The parts collected so far, each once.
    std::vector<ObjectRef> parts;

    /// A tap on the halves: once they are cut, they swing apart and the door opens 2 s later.
    void hideFly();
    /// The assembled torch used on the halves: it cuts, and the cut shows 1 s later.
    void avtogenToFly();
    /// A part has come into the bar; with all three, the torch is assembled 2 s later.
    void checkParts(SceneObject* part);
    /// The bar empties and the assembled torch is shown.
    void showAvtogen();
    /// The cut shows; the halves creak 5 s later.
    void showRazrez();
    void playSkripAudio();
    /// The door opens 1 s later.
    void openDoor();

    static void describe(TypeBuilder<Level055Controller>& t);
};

}  // namespace kh
