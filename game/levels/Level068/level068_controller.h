#pragma once
// The cat in the cupboard: two boards are nailed across the cupboard where the cat sits with
// the door's key. The nail puller takes the boards off; with both gone the cat walks out, turns
// its back, disappears and peeks down from the top of the cupboard, the key in its mouth. A ring
// of the desk bell while it peeks startles it: the key drops, the door's lock shows, and the key
// used on the lock opens the door.
#include "engine/core/core.h"

namespace kh {

class Level068Controller : public Component {
public:
    ObjectRef desk1;        // the two boards across the cupboard
    ObjectRef desk2;
    ObjectRef cat_sitting;  // the cat's four pictures, one shown at a time
    ObjectRef cat_move;
    ObjectRef cat_ass;
    ObjectRef cat_face;
    ObjectRef bell;         // the desk bell, with its ring
    ObjectRef key;          // the key (an item) in the peeking cat's mouth, untouchable there
    ObjectRef doorlock;     // the lock on the door, shown when the key drops

    /// The nail puller used on `board`: it comes off; the second one lets the cat out.
    void nailPullerToDesk(SceneObject* board);
    /// The bell rings; if the cat is peeking, it drops the key a second later.
    void tapToBell();
    /// The key on the lock: the lock goes and the door opens a second later.
    void openDoor();
    void catMove();
    void catAss();
    void hideCatAss();
    void showCatFace();
    void keyToBottom();

    static void describe(TypeBuilder<Level068Controller>& t);
};

}  // namespace kh
