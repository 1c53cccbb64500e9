#pragma once
// The standing stone in front of the door, on the object "Items": the rope cut down from the
// tree, laid round the stone, the shovel put through it as a lever; once the stone has been
// twisted over, the ground shakes three times and the door opens.
#include "engine/core/core.h"

namespace kh {

class Level038Controller : public Component {
public:
    ObjectRef ropeOnTree1;       // the two pieces of rope hanging in the tree
    ObjectRef ropeOnTree2;
    ObjectRef ropeBottom;        // the rope lying under the tree: an item, hidden and untouchable at first
    ObjectRef ropeOnRock;        // the rope laid round the stone
    ObjectRef lopata2;           // the shovel put through that rope
    ObjectRef ukraineContainer;  // the landscape behind, shaken with the puzzle
    ObjectRef boom;              // the burst where the stone lands

    /// The knife on the rope in the tree: both pieces drop to the grass, where the rope can be
    /// picked up.
    void knifeToRope();
    /// A tap on the fallen rope: the pieces turn into one coiled rope.
    void clickToRope();
    /// The rope used on the stone: it lies round it.
    void showRopeOnRock();
    /// The shovel used on that rope: it sticks in it.
    void showLopataToRope();
    /// The stone has fallen: the shaking begins 0.3 s later.
    void prepareToVibrateScreen();
    /// One shake (the burst shows at the second one).
    void vibrateScreen();
    /// The shake swings back; after the third one the door opens.
    void rotateLeft();
    /// Plays this object's sound; the door opens 1 s later.
    void openDoor();

    static void describe(TypeBuilder<Level038Controller>& t);

private:
    int countVibrate = 0;
};

}  // namespace kh
