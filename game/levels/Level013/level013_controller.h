#pragma once
// The ship in the ice, on the object "Items" (the whole view, which shakes when the ship is
// struck). The ship rocks gently; the wheel's pirate calls the turns. Seven good turns bring it
// through to the door; an ice floe that strikes shakes the ship and the voyage starts again.
#include "engine/core/core.h"

namespace kh {

class Level013Controller : public Component {
public:
    ObjectRef pirateContainer;  // the rocking ship
    ObjectRef wheel;            // the steering wheel (its sound: the crash of a strike)
    ObjectRef brick;            // the boom across the harbour, gone when the ship is through

    void moveShipLeft();
    void moveShipRight();
    /// After `count` good turns: the seventh opens the door 1.5 s later (true).
    bool checkFinish(int count);
    /// One shake of a strike: the ship and the view jolt, five times in half a second, and the
    /// voyage starts again two seconds later.
    void vibrateScreen();
    void rotateLeft();
    void restartLevel();
    /// The wheel and the boom go; this object's sound; the door opens 1 s later.
    void openDoor();

    static void describe(TypeBuilder<Level013Controller>& t);

protected:
    void onStart() override;
    void onUpdate() override;

private:
    bool isMoveRight = false;
    bool isMoveLeft = false;
    int countVibrate = 0;
};

}  // namespace kh
