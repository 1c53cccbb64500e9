#pragma once
// The snowless Christmas street. Opened, the fire hydrant sprays its water high into the frosty
// air and it comes down as snow; once the snow lies, Santa's sleigh passing over the roofs can
// be tapped. He turns off to the left, swings round across the sky and drops the key, which
// lands in front of the door; the lock shows on the door, and the key on it opens the door.
#include "engine/core/core.h"

namespace kh {

class Level091Controller : public Component {
public:
    ObjectRef water;     // the water running from the hydrant (inactive at start)
    ObjectRef snow;      // the snow on the ground: a sprite that fades in
    ObjectRef santa;     // the sleigh: an animation, a box collider (off at start), a sound
    ObjectRef key;       // the key riding in the sleigh: an item, with a sound
    ObjectRef doorlock;  // the lock on the door (inactive at start)

    /// The hydrant `gidrant` tapped open: its spray shows; water runs, then snow falls.
    void openGidrant(SceneObject* gidrant);
    void showWater();
    void showSnow();
    /// Santa can be tapped once the snow lies.
    void enableSantaCollider();
    /// Santa tapped: he flies off to the left.
    void hideSanta();
    /// Santa comes back from the left and crosses the sky to the top right.
    void santaToTop();
    void disableSantaAudio();
    /// The key falls out of the sleigh to the ground in front of the door.
    void keyToBottom();
    /// The key has landed: it can be picked up, and the lock shows on the door.
    void enableKeyCollider();
    /// The key on the lock: the lock goes, and the door opens a second later.
    void openDoor();

    static void describe(TypeBuilder<Level091Controller>& t);
};

}  // namespace kh
