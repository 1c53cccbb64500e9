#pragma once
// The strongbox in the cellar, on the object "Items": three blows of the hammer break its lock
// and swing its door open; a shake of the phone drops the gold from the top shelf; pushing the
// gold aside uncovers the key. The guide pictures help1..help3 point at each step in turn.
#include "engine/core/core.h"
#include "engine/render/picture.h"

namespace kh {

class Level011Controller : public Component {
public:
    ObjectRef sparks;       // the flash of a blow on the lock, shown for a moment
    ObjectRef box;          // the strongbox: box collider, the sound of a blow, a ShakeListener
    ObjectRef gold_top;     // the gold on the top shelf, seen once the box is open
    ObjectRef gold_bottom;  // the gold fallen to the bottom
    ObjectRef doorlock;     // the padlock on the door
    ObjectRef box_lock;     // the strongbox's own lock, which tips over when it breaks
    ObjectRef help1;        // guide: hammer to the box
    ObjectRef help2;        // guide: shake the phone
    ObjectRef help3;        // guide: push the gold aside
    Picture openBox;        // the strongbox with its door swung open

    /// What the guides have shown so far: 0 at start, 1 box open, 2 gold dropped, 4 key shown.
    int helpStep = 0;

    /// A blow of the hammer on the box: sparks; the third opens the box.
    void showSparks();
    void hideSparks();
    /// The shake of the phone: the gold drops from the top shelf to the bottom.
    void showGold();
    /// Shows the guide to the gold after `seconds` (unless the key is out by then).
    void showHelp3Invoke(float seconds);
    void showHelp3();
    /// Plays this object's sound, the door opens 1 s later, and the padlock goes.
    void openDoor();

    static void describe(TypeBuilder<Level011Controller>& t);

private:
    int showSparkCount = 0;
};

}  // namespace kh
