#pragma once
// The bee-guarded door. Each shake of the tree drops a leaf, and the fallen leaves heap up into
// a pile; the pile goes on the fire pit, the flint lights it, and the smoke fills the clearing
// until the bees give up and go. Waved away, the smoke leaves the door free.
#include <vector>

#include "engine/core/core.h"

namespace kh {

class Level041Controller : public Component {
public:
    ObjectRef tree;      // the tree: box collider, sound
    ObjectRef list;      // the leaf that falls (and its child "leaf3")
    ObjectRef leaves;    // the leaf pile: Level041Leaves and a DragListener
    ObjectRef smoke;     // the smoke rising from the pile
    ObjectRef smokeAll;  // the smoke that fills the screen
    std::vector<ObjectRef> beezs;  // the bees; the first one carries their buzz

    /// The burning flint is on the pile: the smoke rises, and fills the screen 2 s later.
    void showSmoke();
    /// Plays this object's sound and opens the door one second later.
    void openDoor();
    /// The smoke waved away (once the pile has smoked): the door opens a second later.
    void hideSmoke();
    /// A tap on the tree shakes it.
    void clickToTree();
    /// The tree swings back; unless the pile is big enough, a leaf falls.
    void treeStartRot();
    /// A leaf falls from the crown to the ground.
    void listToBottom();
    /// The leaf has landed: the pile shows, or grows (and can be dragged).
    void showLeaves();
    /// The smoke fills the screen; the bees fall silent and leave.
    void showSmokeAll();
    /// The bees are gone.
    void hideBeez();

    static void describe(TypeBuilder<Level041Controller>& t);

protected:
    void onStart() override;

private:
    void setTreeCollider(bool on);

    Vec3 listStartPos;
    Vec3 listStartRot;  // Euler angles of the falling leaf's starting turn
};

}  // namespace kh
