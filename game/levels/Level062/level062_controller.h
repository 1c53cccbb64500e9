#pragma once
// The apiary. A piece of wood hides behind a bush; it goes into the bee smoker (lid open), the
// matches light it, and the closed lid makes smoke. The smoke drives the bees off the hive, whose
// lid can then be lifted off: the key lies inside.
#include "engine/core/core.h"

namespace kh {

class Level062Controller : public Component {
public:
    ObjectRef smokerCap;     // the smoker's lid: closed at rotation 0, open at 95 degrees
    ObjectRef treeOnSmoker;  // the wood drawn in the smoker
    ObjectRef fire;          // the flames in the smoker
    ObjectRef uley_cap;      // the hive's lid, touchable once the guarding bee has gone
    ObjectRef key;           // in the hive, shown when its lid is off
    ObjectRef doorlock;
    ObjectRef matches;       // the matches (an item); their sound is the strike
    ObjectRef tree;          // the piece of wood (an item), unseen behind the bush

    /// The bush tapped aside: the wood behind it shows and goes into the bar a moment later.
    void clickToTree(SceneObject* bush);
    void pickUpTree();
    /// Opens or closes the smoker's lid (it stays put while wood lies in the open smoker).
    void clickToSmokerCap();
    void stopCapAudio();
    /// The wood used on the smoker: into it, if its lid is open.
    void treeToSmoker();
    /// The matches used on the smoker: the wood in it catches fire.
    void matchesToSmoker();
    /// The hive's lid flies off; the key inside shows.
    void clickToUleyCap();
    /// Hides the lock and plays this object's sound; the door opens 1 s later.
    void openDoor();

    static void describe(TypeBuilder<Level062Controller>& t);
};

}  // namespace kh
