#pragma once
// The gnome's garden. A four-leaf clover is outlined on the gnome's stone; each leaf brought to
// it fills the next gap. With all four leaves there, a rainbow rises over the stone, the gnome
// dances off, and the door opens. The crow's bucket holds the chest key: taken, the crow hauls
// the empty bucket up into the tree. The key opens the chest with the last leaf.
#include <vector>

#include "engine/core/core.h"
#include "engine/render/picture_field.h"

namespace kh {

class Level065Controller : public Component {
public:
    ObjectRef box;           // the chest's lid: its picture swaps to sprOpenBox
    ObjectRef list4;         // the leaf inside the chest (inactive until it opens)
    ObjectRef raduga;        // the rainbow (inactive at start)
    ObjectRef magicAudio;    // the chime of the completed clover
    ObjectRef gnome;         // the gnome, with a dance that starts once its Animator is enabled
    ObjectRef ochertanie;    // the outlined clover on the stone
    ObjectRef rope;          // the crow's rope with the bucket
    ObjectRef clickAudio;    // the bucket's clank
    ObjectRef ropeContainer; // the bucket: its box collider is its tap area
    std::vector<ObjectRef> arrLists;  // the leaves on the outline; a leaf is placed when active
    Picture sprOpenBox;

    /// A leaf brought to the outline: the next missing one shows. The last one starts the
    /// rainbow, the gnome's dance and the door.
    void listToOchertanie();
    /// The rainbow replaces the outline.
    void showRaduga();
    /// The gnome dances away; the rainbow fades 2.5 s later.
    void hideGnome();
    /// The rainbow goes; the door opens 2 s later.
    void hideRaduga();
    /// The key used on the chest: it opens and shows the leaf inside.
    void openBox();
    /// The key taken from the bucket: the crow hauls the bucket up into the tree.
    void clickToKey();
    void playClickAudio();
    /// The door opens one second later (the gnome's door has no lock picture).
    void openDoor();

    static void describe(TypeBuilder<Level065Controller>& t);

private:
    int listCount = 0;
};

}  // namespace kh
