#pragma once
// The pirates' cove. A tap knocks the hat off its peg and frees the coin under it; the coin
// dropped into the jar makes a rattle that can then be picked up. Rattled on the barrel, it
// scares the parrot off its perch, and the cutlass the parrot sat on drops to the sand. The
// cutlass cuts the net: the chest falls onto the rock and a tap opens it, showing the key and
// the gold. The key opens the lock on the door.
#include "engine/core/core.h"
#include "engine/render/picture_field.h"

namespace kh {

class Level022Controller : public Component {
public:
    ObjectRef hat;           // the hat on its peg
    ObjectRef hat_bottom;    // the hat fallen on the sand (inactive at start)
    ObjectRef coin;          // the coin it hid (an item, inactive at start)
    ObjectRef coin_bottle;   // the coin drawn in the jar (inactive at start), with the rattle's sound
    ObjectRef bottle;        // the jar: an item with a DragListener; it springs back until it rattles
    ObjectRef bottleBottom;  // the rattle shaking on the barrel: an Animator, off at start
    ObjectRef parrot;        // Sprite
    ObjectRef sword;         // the cutlass on the perch: an item whose box collider is off at start
    ObjectRef chest;         // Sprite (its lock), sound
    ObjectRef key;           // an item in the chest (inactive, collider off at start)
    ObjectRef gold;
    ObjectRef doorlock;
    ObjectRef net;           // the net the chest hangs in: box collider, sound
    Picture sprParrot;       // the parrot taking off
    Picture sprOpenChest;    // the chest's lock sprung open

    /// A tap on the hat: it drops off its peg and the coin can be picked up.
    void hatToBottom();
    /// The coin used on the jar: it rattles now, stays put and a tap collects it.
    void coinToBottle();
    /// The finger goes down on the jar: it stops where it is.
    void bottleTouchDown();
    /// Let go: the jar slides back to where it stood (until a tap can collect it).
    void bottleTouchUp();
    /// The rattle shakes on the barrel: the parrot flies off and the cutlass falls.
    void showBottleAnim();
    void flyParrot();
    void swordToBottom();
    /// The cutlass has landed: it clangs and can be picked up.
    void enableSwordCol();
    /// A touch on the cutlass: it lies straight.
    void clickSword();
    /// The cutlass used on the net: the chest falls onto the rock.
    void swordToNet();
    void playBoxAudio();
    /// A tap on the fallen chest: it opens and shows the key and the gold.
    void openBox();
    /// A touch on the key: the empty net is hauled up and the chest pushed aside.
    void clickToKey();
    /// The key on the lock: the lock goes and the door opens a second later.
    void openDoor();

    static void describe(TypeBuilder<Level022Controller>& t);

protected:
    void onStart() override;

private:
    Vec3 bottleStartPos;
};

}  // namespace kh
