#pragma once
// The fisherman's hut by the pond, on the object "Items": the fishing rod put together from a
// stick cut from the reeds and two parts found about the hut, the hook and the worm put on it,
// and the key the caught fish brings up, which opens the padlock.
#include <vector>

#include "engine/core/core.h"

namespace kh {

class Level039Controller : public Component {
public:
    ObjectRef rock;              // the boulder on the bank; a tap rolls it aside
    ObjectRef reed;              // the reeds the sickle cuts the stick from
    ObjectRef fishingRod;        // the finished rod: inactive until its three parts are together
    ObjectRef huck;              // the hook, an item that can't be picked up before the rod exists
    ObjectRef huckOnRod;         // the hook drawn on the rod
    ObjectRef stone;             // the stone over the worm, with a DragListener (off at first) and a Level039Stone
    ObjectRef wormOnRod;         // the worm drawn on the hook
    ObjectRef doorlock;          // the padlock on the door
    ObjectRef stikeToInventory;  // the stick cut from the reeds, an item hidden until then
    ObjectRef key;               // the key the fish holds
    ObjectRef floatOnRod;        // the rod's float, line and caught fish, which fade with it
    ObjectRef ropeOnRod;
    ObjectRef fishOnRod;

    /// A tap on the key: once it can be picked up, the rod fades away and the padlock comes to the front.
    void clickToKey();
    /// The boulder rolls aside.
    void moveRock();
    /// Shows the sprite of `target`.
    void enableSprite(SceneObject* target);
    /// The sickle on the reeds: a stick is cut off, and 0.5 s later it is in the bar.
    void sickleToReed();
    /// The cut stick goes into the bar and counts as a part of the rod.
    void stickToInventory();
    /// `part` has been found and counts as a part of the rod.
    void putToInventory(SceneObject* part);
    /// With exactly three parts counted, the rod is put together and the bar is emptied.
    void checkFishingRodComponents();
    /// The hook used on the rod.
    void huckToFishingRod();
    /// The worm used on the hook (only once the hook is on the rod).
    void wormToHuck();
    /// The key on the padlock: the door opens 1 s later and the rod is gone.
    void openDoor();

    /// Parts of the rod counted so far.
    int partsCounted() const { return static_cast<int>(fishingRodCompenents.size()); }

    static void describe(TypeBuilder<Level039Controller>& t);

private:
    std::vector<ObjectRef> fishingRodCompenents;
};

}  // namespace kh
