#pragma once
// The dog cart at the roadside. A basket of meat is tied up in the tree; once the sword has cut
// its rope, a shake of the phone knocks it down and the meat falls out. The hungry dog runs to
// the meat, takes it and runs off, the cart rolls away after it and the key it hid drops to
// the road.
#include "engine/core/core.h"

namespace kh {

class Level020Controller : public Component {
public:
    ObjectRef sword;         // the sword stuck in the ground (an item)
    ObjectRef rope;          // the rope that ties the basket to the branch
    ObjectRef basketTop;     // the basket up in the tree
    ObjectRef basketBottom;  // the basket fallen on the road (inactive at start)
    ObjectRef meat;          // the meat fallen out of it (inactive at start)
    ObjectRef dog;           // Animator, AudioSource, a child "meat" (inactive at start)
    ObjectRef woman;         // AudioSource: she calls the dog while it sits
    ObjectRef telega;        // the cart
    ObjectRef key;           // the key behind the cart (inactive at start, an item)
    ObjectRef doorlock;

    /// A shake of the phone: with the rope gone the basket drops and the meat falls out (once).
    void basketToBottom();
    /// The dog runs to the meat.
    void dogToMeat();
    /// The dog takes the meat in its mouth.
    void rotateDog();
    /// The dog runs off to the left.
    void hideDog();
    /// The cart follows the dog, and the key it hid drops to the road.
    void hideTelega();
    /// The sword used on the rope: the rope is cut.
    void hideRope();
    /// A touch on the sword: it is pulled out and lies flat.
    void onSwordClick();
    /// The key on the lock: the lock goes and the door opens a second later.
    void openDoor();

    static void describe(TypeBuilder<Level020Controller>& t);
};

}  // namespace kh
