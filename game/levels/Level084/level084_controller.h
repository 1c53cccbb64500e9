#pragma once
// The fire at the station yard. Water sprays out of a leak low in the pipe that feeds the
// sprinkler over the door, so the sprinkler stays dry and the fire burns on. Four pieces of a
// pipe clamp lie about (two locked away in the wall cabinet); together they make the clamp, and
// the clamp on the leak sends the water up: it rains over the door, the fires go out, the
// fireman runs off to his engine and the door opens. The axe breaks the padlock of the
// cabinet's top door, which then slides up; the bottom door swings open when tapped.
#include <vector>

#include "engine/core/core.h"

namespace kh {

class Level084Controller : public Component {
public:
    int kusokCount = 0;              // clamp pieces taken (counted by Level084SomeEntity)
    std::vector<ObjectRef> arrFire;  // the fires
    ObjectRef zamok;                 // the padlock, with its sound
    ObjectRef homut;                 // the clamp (an item), made from the four pieces
    ObjectRef homutLittle;           // the clamp as drawn on the pipe
    ObjectRef water;                 // the spray from the leak
    ObjectRef dirka;                 // the leak, with a box collider
    ObjectRef rain;
    ObjectRef car;
    ObjectRef fireman;
    ObjectRef carDoor1;
    ObjectRef carDoor2;

    /// The bottom door of the cabinet swings open.
    void clickToBottomDoor(SceneObject* door);
    /// The top door slides up, once the padlock is off.
    void clickToTopDoor(SceneObject* door);
    /// The axe on the padlock: it breaks off and drops.
    void axToLock();
    /// The clamp on the leak: the spray stops, the water goes up to the sprinkler.
    void hideWater();
    void openDoor();

    void showRain();
    void hideFire();
    void hideFireman();

    static void describe(TypeBuilder<Level084Controller>& t);

private:
    bool isZamokOpen = false;
};

}  // namespace kh
